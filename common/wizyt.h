#pragma once
// The about box: the maker's contact card, a picture, a running clock and
// buttons for the maker's web page and a mail message.
#include <QFrame>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include "kontrolki.h"

class Tform3 : public QWidget {
  Q_OBJECT
 public:
  explicit Tform3(QWidget* rodzic = nullptr);
  ~Tform3() override;

  void SpeedButton1Click();  // "Odwiedź witrynę www autora"
  void SpeedButton2Click();  // "Wyślij pocztę"
  void SpeedButton3Click();  // "Powrót"
  void Timer1Timer();
  // Enabled and shown, not modal; brought to the front when already shown.
  void Pokaz();

  QFrame* Panel2;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
  QFrame* Bevel1;
  QLabel* Image1;
  SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
  QTimer* Timer1;

 protected:
  // Only "Powrót" closes the window.
  void closeEvent(QCloseEvent* e) override;

 private:
  void UstawMiejsceZegara();
};

// The one about box of the program; null until start-up has made it.
extern Tform3* form3;

// The maker's card picture, 85 x 93 at a position, as "Image1".
QLabel* ObrazekWizytowki(QWidget* rodzic, int left, int top);

// A time of day in the system's long time format, without a time zone.
QString TekstCzasu(const QTime& czas);
