#pragma once
// The printer as the print routines see it.
class QWidget;

class Drukarka {
 public:
  virtual ~Drukarka() = default;
  // Shows the print dialog for this printer; false when cancelled.
  virtual bool OknoDrukowania(QWidget* rodzic) = 0;
};
