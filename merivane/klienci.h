#pragma once
// The client-list window of merivane.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractListModel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include "dialogi.h"
#include "firma_dane.h"
#include "kontrolki.h"
#include "zbior_klientow.h"

class QSessionManager;

// The lines of a client list as they were when the list box was filled: one
// LiniaPozycji per entry, made when a line is drawn.
class LinieListy : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // nullptr empties the list box.
  void Ustaw(const TZbiorKlientow* zbior);
  int rowCount(const QModelIndex& rodzic = {}) const override;
  QVariant data(const QModelIndex& indeks, int rola) const override;

 private:
  TZbiorKlientow zbior_;  // shares the bytes until the open list changes
  int linie_ = 0;
};

// A list box that reports a line chosen with the mouse or the keyboard,
// never one the program selects.
class ListaPozycji : public QListView {
  Q_OBJECT
 public:
  ListaPozycji(QWidget* rodzic, const QString& nazwa, int wysokoscWiersza);
  void Wypelnij(const TZbiorKlientow& zbior) { linie_->Ustaw(&zbior); }
  void Czysc() { linie_->Ustaw(nullptr); }
  int Count() const { return linie_->rowCount(); }
  QString Items(int i) const { return linie_->index(i).data().toString(); }
  int ItemIndex() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
  void UstawIndeks(int i);
 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  LinieListy* linie_;
};

class Tdokumenty : public QWidget {
  Q_OBJECT
 public:
  explicit Tdokumenty(QWidget* rodzic = nullptr);

  // --- start-up and the end
  void FormCreate();
  void FormCloseQuery(bool& CanClose);
  void Wygaszaj();
  void SpeedButton1Click();  // "Zamknij moduł"
  void Timer1Timer();
  void SpeedButton5Click();  // "Pomoc"
  void SpeedButton7Click();  // "Koniec pomocy"
  // The session's log-out query: false refuses the log-out.
  bool ZapytanieSesji();

  QString KatalogDanych;
  QString BiezacaLista;
  TZbiorKlientow ZbiorKlientow;
  void PrzyciskiListy(bool wlaczone);
  QString Sciezka(const QString& ogon) const;  // KatalogDanych + tail, as a native path

  // --- list files and the entry display
  void CzytajZbior();
  void ZapiszZbior(const TZbiorKlientow& zbior);
  void WypelnijListe();
  void PokazPozycje(int i);
  void SpeedButton10Click();  // "Nowa lista"
  void SpeedButton11Click();  // "Czytaj listę"
  void SpeedButton12Click();  // "Usuń listę"
  void listaClick();
  void nipKeyPress(QChar& Key);
  DialogPliku SaveDialog1, OpenDialog2, OpenDialog1;

  // --- entries and search
  void SpeedButton6Click();  // "Dodaj do listy"
  void SpeedButton4Click();  // "Usuń wpis"
  void SpeedButton8Click();  // "Szukaj miejsca"
  void SpeedButton9Click();  // "Szukaj danych"
  int BiezacaPozycja = 0;

  // --- sorting
  void SpeedButton3Click();  // A to Z
  void SpeedButton2Click();  // Z to A

  // --- client tools and the envelope
  void SpeedButton13Click();  // "O kliencie"
  void SpeedButton15Click();  // "Dokumenty"
  void SpeedButton14Click();  // "Koperta"
  // The company data "Koperta" last read: the envelope's sender lines.
  TDaneFirmy DaneFirmy;

  // --- controls
  QFrame *Panel1, *Panel2, *Panel3;
  QLabel *Label1, *Label2;
  QLabel *Label5, *Label11, *Label12, *Label13, *Label14, *Label15;  // beside info1 to info6
  QLabel* Image1;
  ListaPozycji* lista;
  QLineEdit *lp, *nazwa1, *nazwa2, *ulica, *miejscowosc, *nip, *opis, *info1, *info2, *info3, *info4, *info5,
      *info6;
  SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
      *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton12,
      *SpeedButton13, *SpeedButton14, *SpeedButton15;
  QPlainTextEdit* Memo1;
  QTimer* Timer1;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  // Tab stays among the controls of the open help panel.
  bool focusNextPrevChild(bool dalej) override;

 private:
  void ZbudujPanel2();
  void ZbudujPanel1();
  void ZbudujPanel3();
  // "Koniec pracy ?": Yes fades the window out and ends the process.
  bool ZapytajOKoniec();
  // The twelve data edits, nazwa1 to info6.
  QList<QLineEdit*> PolaDanych() const;
  // The entry number in the lp edit as an index, or -1 (after a notice) when it names no entry.
  int PozycjaZLp();
  // Stores the twelve data edits into entry i, writes the list and shows it as read back.
  void ZapiszPozycje(int i);
  // Makes `zbior`, read from or written to `nazwa`, the open list.
  void OtworzZbior(const QString& nazwa, const TZbiorKlientow& zbior);
  // Refills the list box, shows entry i and selects its line.
  void PokazZbior(int i);
  void Sortuj(bool malejaco);
};

