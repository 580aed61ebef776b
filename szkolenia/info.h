#pragma once
// The participant information window: a snapshot of one grid row.
#include <QLabel>
#include <QWidget>
#include <array>

#include "kontrolki.h"

class Tuczestnik_f : public QWidget {
  Q_OBJECT
 public:
  // Created hidden; it becomes `uczestnik_f`.
  explicit Tuczestnik_f(QWidget* rodzic = nullptr);
  ~Tuczestnik_f() override;

  void SpeedButton1Click();  // "Zamknij"
  // Shows `tekst` in the value label of grid column `kolumna` (1..8).
  void UstawWartosc(int kolumna, const QString& tekst);

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
  QLabel *Label9, *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16;
  SpeedButton* SpeedButton1;

 private:
  std::array<QLabel*, 8> Wartosci() const;
};

extern Tuczestnik_f* uczestnik_f;
