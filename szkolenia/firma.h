#pragma once
// The company data form: the firm's own name lines, NIP and bank account.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>

#include "firma_dane.h"
#include "kontrolki.h"

class Tfirma_f : public QWidget {
  Q_OBJECT
 public:
  // Creates the form hidden and runs its load step; it becomes `firma_f`.
  explicit Tfirma_f(const QString& katalogDanych, QWidget* rodzic = nullptr);
  ~Tfirma_f() override;

  void FormCreate();          // the load step, also run at every opening
  // The opening from the control panel: enabled, loaded and shown, not modal.
  // A failed load is shown as an error and the form stays closed; only a
  // file shorter than its record opens it, empty, so that it can be mended.
  void Otworz();
  void SpeedButton2Click();   // "Zapisz firmę"
  void SpeedButton1Click();   // "Rezygnuj"

  QString KatalogDanych;
  QString SciezkaFirmy;  // kept by the load step for the save step

  QFrame* Panel1;
  QLabel* Image1;
  QLineEdit *firma1, *firma2, *firma3, *firma4, *firma5, *firma6;
  SpeedButton *SpeedButton1, *SpeedButton2;

 private:
  std::array<QLineEdit*, TDaneFirmy::LiczbaLinii> Edycje() const;
};

extern Tfirma_f* firma_f;

// The company data as the form last loaded or saved it; certificates name
// the organising firm from it.
extern TDaneFirmy BiezaceDaneFirmy;

