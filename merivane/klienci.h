#pragma once
// The client-list window of merivane.
#include <QWidget>

class Tdokumenty : public QWidget {
  Q_OBJECT
 public:
  explicit Tdokumenty(QWidget* rodzic = nullptr);
};
