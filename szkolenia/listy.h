#pragma once
// The main window of the course register.
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "dialogi.h"
#include "kontrolki.h"
#include "kurs.h"
#include "lista_wyboru.h"
#include "ustawienia.h"
#include "zbior_klientow.h"

struct Osoba;

// A label that reports clicks and double clicks.
class KlikanyLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void Click();
  void DblClick();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class Tbaza_f : public QWidget {
  Q_OBJECT
 public:
  explicit Tbaza_f(QWidget* rodzic = nullptr);

  // --- start-up and the data tree
  void FormCreate();
  QString KatalogDanych;
  QString Sciezka(const QString& ogon) const;  // KatalogDanych + tail, as a native path

  // --- course file and grid
  void CzyscDane();
  void data_szkoleniaChange();
  void data_szkolenia_doChange();
  void SpeedButton3Click();  // "Zapisz listę"
  void SpeedButton4Click();  // "Czytaj listę"
  void SpeedButton2Click();  // "Nowa lista"
  void Image1DblClick();
  void ZapiszBiezacyKurs();
  TDaneSzkolenia BiezacyKurs;
  QString DataOdTekst, DataDoTekst;
  DialogPliku SaveDialog1, OpenDialog1;

  // --- panels and state rules
  void PrzyciskiGlowne(bool wlaczone);
  void PrzyciskiDodatkowe(bool wlaczone);
  // Opens a large panel; a preparation that fails closes it again.
  void OtworzPanel(QFrame* panel, const std::function<void()>& przygotowanie = {});
  void ZamknijPanel(QFrame* panel);
  bool PanelOtwarty() const;
  void Timer1Timer();
  // The archive lock of the course area: its fields and buttons disabled, the grid read-only.
  void BlokadaKursu(bool zablokowany);
  void AutoUzupelnianie();
  void SpeedButton15Click();  // "Pomoc"
  void SpeedButton16Click();  // "Zamknij" of the help panel
  void SpeedButton6Click();   // "Raporty"
  void SpeedButton14Click();  // "Zaświadczenia"
  void SpeedButton23Click();  // "Plany szkoleń"
  void listaDblClick();
  void lista_typowChange();
  void SpeedButton49Click();

  // --- row deletion and sorting
  void SpeedButton39Click();
  void SpeedButton42Click();
  void SpeedButton43Click();

  // --- attendance list
  void SpeedButton5Click();  // "Drukuj listę"

  // --- expired-course report
  void SpeedButton12Click();  // "Szukaj"
  void SpeedButton13Click();  // "Rezygnuj"
  void SpeedButton20Click();  // "Drukuj raport"
  void SpeedButton21Click();  // "Czytaj raport"
  void SpeedButton22Click();  // "Zapisz raport"
  DialogPliku OpenDialog2, SaveDialog2;

  // --- course plans
  void SpeedButton24Click();  // "Rezygnuj"
  void SpeedButton25Click();  // "Zapisz plan"
  void SpeedButton26Click();  // "Czytaj plan"
  void SpeedButton27Click();  // "Drukuj plan"
  DialogPliku OpenDialog3, SaveDialog3;

  // --- certificate panel, its printing and text libraries
  void SpeedButton29Click();  // "Rezygnuj"
  void SpeedButton28Click();  // "Drukuj"
  void SpeedButton30Click();  // title library: load
  void SpeedButton31Click();  //   save
  void SpeedButton32Click();  // goals library: load
  void SpeedButton33Click();  //   save
  void SpeedButton34Click();  // footer library: load
  void SpeedButton35Click();  //   save
  void SpeedButton36Click();  // "Zapisz jako domyślne"
  // The number of a row that has none yet, for course type t (1 to 5).
  QString NumerZaswiadczenia(int t) const;
  // After a first print: the number into the row, the course file, the counter.
  // `panel`: "panel.dat" as the print read it.
  void NumerowanieZaswiadczenia(QByteArray panel);
  // The row and type the certificate panel was opened for, and the numbering
  // mode its number was composed by.
  struct {
    int wiersz = 0;
    int typ = 0;
    int rodzaj_numeratora = 0;
  } Zaswiadczenie;
  QImage ObrazLogo;  // the picture Image7 shows, whole, for printing
  DialogPliku OpenDialog4, SaveDialog4;

  // --- about box
  void Label12Click();
  // --- control panel: the settings files
  void SpeedButton9Click();   // "Panel kontrolny"
  void SpeedButton10Click();  // "Akceptuj"
  void SpeedButton11Click();  // "Rezygnuj"
  void SpeedButton37Click();  // logo chooser
  DialogPliku OpenDialog5;

  // --- update check, company data, sibling programs, the end
  void SpeedButton18Click();  // "Aktualizacja oprogramowania"
  void SpeedButton19Click();  // "Dane firmy"
  void SpeedButton1Click();   // "Koniec"
  void SpeedButton17Click();  // "Baza firm"
  void SpeedButton38Click();  // "Rozliczenie"
  void SpeedButton50Click();  // "Archiwizacja"
  void SpeedButton7Click();   // "Terminarz"
  void SpeedButton8Click();   // "Notatki"

  // --- participant base
  void SpeedButton44Click();  // participant information
  void SpeedButton45Click();  // adds the current row's person to the base
  void SpeedButton46Click();  // the chooser of persons from the base
  void SpeedButton47Click();  // "Baza uczestników"
  void SpeedButton48Click();  // "Zamknij" of the chooser
  void lista_uczestnikowDblClick();

  // --- client base chooser
  void SpeedButton40Click();  // "Baza klientów"
  void SpeedButton41Click();  // "Zaniechaj"
  void lista_klDblClick();
  DialogPliku OpenDialog6;
  TZbiorKlientow WybranyZbior;

  // --- settings records held in memory
  TNumerator Numerator;
  TParametryPanelu ParametryPanelu;
  TParametryLogo ParametryLogo;
  TMarginesy Marginesy;
  TFormySzkolen FormySzkolen;

  // --- controls: right-hand column
  KlikanyLabel* Image1;
  KlikanyLabel* Label12;
  QLabel* Label13;
  SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
      *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton14, *SpeedButton15, *SpeedButton17,
      *SpeedButton23, *SpeedButton38, *SpeedButton47, *SpeedButton50;

  // --- controls: course area
  QFrame* Panel1;
  QLineEdit *zaklad1, *zaklad2, *zaklad3, *zaklad_tel, *zaklad_fax, *zaklad_mail;
  DatePicker *data_szkolenia, *data_szkolenia_do, *data_waznosci;
  ComboBox *typ_szkolenia, *status_szkolenia;
  QWidget* PolaKursu;  // the course area without the grid: what the archive lock disables
  StringGrid* lista;
  QLabel* Label10;  // names on the list
  QLabel* Label77;  // course files in the base
  SpeedButton *SpeedButton39, *SpeedButton40, *SpeedButton42, *SpeedButton43, *SpeedButton44, *SpeedButton45,
      *SpeedButton46;

  // --- large panels
  QFrame *Panel2, *Panel3, *Panel4, *Panel5, *Panel6;
  // control panel (the members x and y hide QWidget::x() and y(): use pos())
  QRadioButton *num_wsp, *num_odd;
  QLineEdit *nr_wspolny, *bhp_admin, *bhp_admin_roz, *bhp_rob, *bhp_rob_roz, *bhp_kier, *bhp_kier_roz, *ppomoc,
      *ppomoc_roz, *ppoz, *ppoz_roz;
  QLineEdit *x, *y, *dx, *dy, *sciezka;
  QLabel* Image8;
  QLineEdit *podpis_wystawcy, *miejscowosc_wystawcy;
  QLineEdit *mg, *mg2, *ml, *ml2;
  StringGrid* formy_szkolenia;
  QPlainTextEdit* Memo5;
  SpeedButton *SpeedButton10, *SpeedButton11, *SpeedButton18, *SpeedButton19, *SpeedButton37;
  // report panel
  DatePicker* na_dzien;
  QPlainTextEdit *Memo2, *Memo3;
  QLabel *Label42, *Label43;
  SpeedButton *SpeedButton12, *SpeedButton13, *SpeedButton20, *SpeedButton21, *SpeedButton22;
  // help panel
  QPlainTextEdit* Memo1;
  SpeedButton* SpeedButton16;
  // plan panel
  QLabel* Label45;
  QPlainTextEdit *Memo4, *Memo6;
  SpeedButton *SpeedButton24, *SpeedButton25, *SpeedButton26, *SpeedButton27;
  // certificate panel
  QLabel *Panel7, *Panel8;
  QLabel *Label49, *Label51, *Label52, *Label53, *Label54, *Label55, *Label56, *Label57;
  QPlainTextEdit *Memo7, *Memo8, *Memo9;
  QLabel* Image7;
  QCheckBox *logo, *ramka;
  SpeedButton *SpeedButton28, *SpeedButton29, *SpeedButton30, *SpeedButton31, *SpeedButton32, *SpeedButton33,
      *SpeedButton34, *SpeedButton35, *SpeedButton36;

  // --- small choosers
  QFrame *Panel9, *Panel10, *Panel11;
  ComboBox* lista_typow;
  SpeedButton* SpeedButton49;
  QPlainTextEdit* Memo10;
  ListBox* lista_kl;
  SpeedButton* SpeedButton41;
  ListBox* lista_uczestnikow;
  SpeedButton* SpeedButton48;

  QTimer* Timer1;

 protected:
  void closeEvent(QCloseEvent* e) override;
  // Tab stays among the controls of an open panel.
  bool focusNextPrevChild(bool dalej) override;

 private:
  void ZbudujKolumne();
  void ZbudujPanel1();
  void ZbudujPanele();
  void ZbudujPanelPomocy();
  void ZbudujPanel9();
  void ZbudujPanel10();
  void ZbudujPanel11();
  Osoba OsobaZWiersza() const;  // surname, first name, birth date, birthplace of the current row
  void ZbudujPanel2();
  void ZbudujPanel3();
  void ZbudujPanel5();
  // The bold heading at the top left of a large panel.
  QLabel* TytulPanelu(QFrame* panel, const QString& tekst);
  void PrzygotujPanel2();
  void ZbudujPanel6();
  void PrzygotujPanel6(int t);
  // The certificate page of type t at top margin T and left margin L.
  void StronaZaswiadczenia(int t, int T, int L);
  void ZbudujBiblioteki();
  void WczytajZBiblioteki(QPlainTextEdit* memo, int indeksFiltra);
  void ZapiszDoBiblioteki(const QPlainTextEdit* memo, int indeksFiltra);
  void UruchomProgramObok(const QString& nazwa);
  void UtworzBrakujacePliki();
  void ZapiszListeFolderow();
};

