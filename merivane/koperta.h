#pragma once
// The envelope window.
#include <QWidget>

class Tkoperta_f : public QWidget {
  Q_OBJECT
 public:
  explicit Tkoperta_f(QWidget* rodzic = nullptr);
};

extern Tkoperta_f* koperta_f;
