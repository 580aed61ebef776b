#pragma once
// A list box as the original windows had it: one chosen line (ItemIndex,
// -1 for none), an optional sorted mode, and a double click reported
// wherever it lands, also below the last line.
#include <QListWidget>
#include <QString>

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  // `posortowana`: lines are kept in ascending order without regard to case,
  // by the Polish alphabet.
  ListBox(QWidget* rodzic, const QString& nazwa, bool posortowana = false);
  int ItemIndex() const { return currentRow(); }
  void UstawIndeks(int indeks) { setCurrentRow(indeks); }
  // Replaces every line; a sorted list orders them, equal lines keeping their order.
  void UstawLinie(QStringList linie);
  QString Linia(int indeks) const;

 signals:
  void DblClick();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  bool posortowana_;
};
