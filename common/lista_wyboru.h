#pragma once
// A list box as the original windows had it: one chosen line (ItemIndex,
// -1 for none), an optional sorted mode, and a double click reported
// wherever it lands, also below the last line. A line is chosen only when it
// shows as chosen: the focus reaching the list chooses none.
#include <QListWidget>
#include <QString>
#include <QStringView>
#include <functional>

// Texts without regard to case, by the Polish alphabet: below, at or above 0.
int PorownajTeksty(QStringView a, QStringView b);

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  // True when line `a` goes before line `b`.
  using Porzadek = std::function<bool(const QString& a, const QString& b)>;

  // With `porzadek` the list is sorted: its lines are kept in that order.
  ListBox(QWidget* rodzic, const QString& nazwa, Porzadek porzadek = {});
  int ItemIndex() const;
  void UstawIndeks(int indeks) { setCurrentRow(indeks); }
  // Replaces every line; a sorted list orders them, equal lines keeping their
  // order. The list then shows from its first line with no line chosen.
  void UstawLinie(QStringList linie);
  QString Linia(int indeks) const;

 signals:
  void DblClick();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indeks,
                                                       const QEvent* e) const override;

 private:
  Porzadek porzadek_;
};
