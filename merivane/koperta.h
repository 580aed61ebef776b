#pragma once
// The envelope window: sender and recipient lines, four envelope sizes
// (each the position of the recipient block), the sender position, the
// line spacing, the logo and the print options, kept as defaults in four
// record files and as named profiles.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <array>

#include "dialogi.h"
#include "kontrolki.h"
#include "koperta_ustawienia.h"

// A picture control: it holds a picture and shows it stretched over itself.
class Obraz : public QLabel {
  Q_OBJECT
 public:
  Obraz(QWidget* rodzic, const QString& nazwa, int left, int top, int width, int height);
  const QImage& Picture() const { return obraz_; }
  void UstawObraz(const QImage& obraz);
  void Wyczysc();

 private:
  QImage obraz_;
};

class Tkoperta_f : public QWidget {
  Q_OBJECT
 public:
  // Created hidden; runs the creation step once.
  explicit Tkoperta_f(QWidget* rodzic = nullptr);
  ~Tkoperta_f() override;

  // The creation step, run again at every opening through "Koperta".
  void FormCreate();

  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void SpeedButton2Click();   // "Zapisz ustalenia jako domyślne"
  void SpeedButton12Click();  // "Czytaj ustalenia domyślne"
  void SpeedButton3Click();   // "Czcionka druku"
  void SpeedButton11Click();  // "Zapisz profil"
  void SpeedButton10Click();  // "Czytaj profil"
  void SpeedButton9Click();   // "Pomoc"
  void SpeedButton8Click();   // "Powrót"
  void SpeedButton4Click();   // "Drukuj kopertę"
  void SpeedButton6Click();   // "Dołącz obrazek"
  void SpeedButton7Click();   // "Odłącz obrazek"
  void SpeedButton1Click();   // "Koniec"
  void Timer1Timer();

  // Label7 for size 1 to 4.
  void PokazRozmiar(int rozmiar);
  // Loads the file named in `nazwa` into both pictures when it exists.
  void WczytajObrazek();
  // "drukuj obrazek" is enabled exactly when the file named in `nazwa` exists.
  void SprawdzLogo();
  // The selected size option, 1 to 4.
  int WybranyRozmiar() const;

  QString KatalogDanych;
  // Working copies of the record files and of a profile.
  TUstawieniaKoperty UstawieniaKoperty;
  TLogoKoperty LogoKoperty;
  TOpcjeKoperty OpcjeKoperty;
  TFormaOdbiorcy FormaOdbiorcy;
  TProfilKoperty ProfilKoperty;

  QFrame *Panel1, *Panel2, *Panel3;
  QLineEdit *n1, *n2, *n3, *n4;
  QLineEdit *o1, *o2, *o3, *o4, *o5;
  QPlainTextEdit *Memo1, *Memo2;
  QGroupBox* GroupBox1;
  QCheckBox *poziomo, *logo;
  QLineEdit *l1, *l2, *l3, *l4, *g1, *g2, *g3, *g4;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
  QLineEdit *l_n, *g_n, *od, *l_log, *g_log, *nazwa;
  QLabel *Image1, *Label5, *Label7;
  Obraz *Image2, *Image3;
  SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton6, *SpeedButton7,
      *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton12;
  QTimer* Timer1;
  DialogPliku OpenDialog1, OpenDialog2, SaveDialog1;

 protected:
  // Only "Koniec" closes the window.
  void closeEvent(QCloseEvent* e) override;
  // Tab stays among the controls of the open help panel.
  bool focusNextPrevChild(bool dalej) override;

 private:
  std::array<QLineEdit*, 4> Nadawca() const { return {n1, n2, n3, n4}; }
  std::array<QLineEdit*, 4> Lewe() const { return {l1, l2, l3, l4}; }
  std::array<QLineEdit*, 4> Gorne() const { return {g1, g2, g3, g4}; }
  std::array<QRadioButton*, 4> Rozmiary() const { return {RadioButton1, RadioButton2, RadioButton3, RadioButton4}; }
  QString Sciezka(const char* ogon) const;

  void ZbudujKontrolki();
  // Size 1 and both options unticked, as every load of the defaults starts.
  void ZerujOpcje();
  // Stored size 1 to 4 selects it, a 0 or 1 byte sets its tick; other values leave the control.
  void ZastosujOpcje(const TOpcjeKoperty& o);
  void PokazPozycje(const TUstawieniaKoperty& u);
  void PokazNadawce(const TUstawieniaKoperty& u);
  void PokazLogo(const TLogoKoperty& l);
  void Przepisz(TUstawieniaKoperty& u) const;
  void Przepisz(TLogoKoperty& l) const;
  void Przepisz(TOpcjeKoperty& o) const;
};

extern Tkoperta_f* koperta_f;

