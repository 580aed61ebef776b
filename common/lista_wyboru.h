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
  // Adds a line; a sorted list puts it after the lines that compare equal.
  void Dodaj(const QString& linia);
  void Wyczysc() { clear(); }
  QString Linia(int indeks) const;

 signals:
  void DblClick();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  bool posortowana_;
};
