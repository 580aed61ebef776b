#pragma once
// Small controls that behave as the original windows' controls did.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>

#include "bledy.h"

// A window of fixed size with its name, caption and the programs' Arial 11 px font.
void UstawOkno(QWidget* okno, const QString& nazwa, const QString& tytul, int width, int height);
// The same, placed in the middle of the screen.
void UstawOknoNaSrodku(QWidget* okno, const QString& nazwa, const QString& tytul, int width, int height);

// A click on the button runs the window's handler as one step.
template <typename Okno>
void Polacz(QAbstractButton* przycisk, Okno* okno, void (Okno::*obsluga)()) {
  QObject::connect(przycisk, &QAbstractButton::clicked, okno, [okno, obsluga] { Wykonaj(*okno, obsluga); });
}

// A label at a position, sized to its text.
QLabel* Etykieta(QWidget* rodzic, const QString& tekst, int left, int top);
// A single-line edit of the usual height.
QLineEdit* Pole(QWidget* rodzic, const QString& nazwa, int left, int top, int width);
// The same for a text kept in a string[n] field: typed, pasted and set text
// alike stop at n characters, so what the edit shows is what gets stored.
QLineEdit* Pole(QWidget* rodzic, const QString& nazwa, int left, int top, int width, int n);
// Makes any edit (a drop-down list's too) take at most n characters that way.
void OgraniczDlugosc(QLineEdit* e, int n);
QPlainTextEdit* Memo(QWidget* rodzic, const QString& nazwa, int left, int top, int width, int height);

// A flat button with a caption or a picture; its hint is the tooltip.
class SpeedButton : public QToolButton {
  Q_OBJECT
 public:
  SpeedButton(QWidget* rodzic, const QString& nazwa, const QString& tytul, int left, int top, int width = 116,
              int height = 22);
  void setHint(const QString& hint);
  QString hint() const { return hint_; }

 private:
  QString hint_;
};

// An editable drop-down list whose item index is -1 whenever its text is
// not the text of the chosen item (typed or set text).
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  ComboBox(QWidget* rodzic, const QString& nazwa);
  int ItemIndex() const;
  // Chooses item `indeks` (0..count-1) and shows its text, or -1: no item.
  void UstawIndeks(int indeks);
  QString Text() const { return currentText(); }
  void UstawTekst(const QString& tekst);  // chooses no item
};

// A date picker: it edits the date only and keeps a fixed time of day.
// One click on the day, the month or the year selects that part, so that
// digits typed replace it.
class DatePicker : public QDateEdit {
  Q_OBJECT
 public:
  DatePicker(QWidget* rodzic, const QString& nazwa, QTime czasDnia);
  QTime CzasDnia() const { return czas_; }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  QTime czas_;
  bool wZwolnieniu_ = false;
};

// A string grid: Cells(col, row) with row 0 and column 0 fixed. The fixed row
// and column are the grid's headers, so they stay in place while the cells
// scroll; Cells and UstawKomorke read and write them like any other cell.
// The text of a cell follows its in-place editor while the user types.
// The fixed cells never become the current cell: a click on them, the arrow
// keys, Home, Page Up and the rest stop at the first cell that is not fixed.
// Tab goes to the next cell, from the last column to the first one that is
// not fixed in the next row, and from the last cell back to the first;
// Shift+Tab the other way. Only the left button chooses a cell or double-clicks.
// A locked grid can only be read: no edit, no typing, no other current cell,
// while its scroll bars and the mouse wheel still move the view.
// With a maximum cell length, no cell that is not fixed holds more characters:
// the in-place editor takes no more, typed or pasted, and longer texts given
// to UstawKomorke keep their beginning.
class StringGrid : public QTableWidget {
  Q_OBJECT
 public:
  // The first row and the first column are fixed when `staleWiersze` and
  // `staleKolumny` are 1 (0: none): shown as headers, never edited.
  // Any other count throws std::invalid_argument.
  StringGrid(QWidget* rodzic, const QString& nazwa, int kolumny, int wiersze, int staleWiersze = 1,
             int staleKolumny = 1);
  QString Cells(int kolumna, int wiersz) const;
  void UstawKomorke(int kolumna, int wiersz, const QString& tekst);
  int Col() const;
  int Row() const;
  void UstawBiezaca(int kolumna, int wiersz);
  // The height of every row, the fixed one included.
  void UstawWysokoscWierszy(int wysokosc);
  // The width of a column, the fixed one included.
  void UstawSzerokoscKolumny(int kolumna, int szerokosc);
  // The first cells that are not fixed come to the top-left corner of the view.
  void PrzewinNaPoczatek();
  // The current cell comes into view; a view that shows it already stays as it is.
  void PokazBiezaca();
  // 0: no limit. Cells already longer are cut at once.
  void UstawMaksymalnaDlugosc(int znaki);
  int MaksymalnaDlugosc() const { return maksymalnaDlugosc_; }
  void UstawZablokowana(bool zablokowana);
  bool Zablokowana() const { return zablokowana_; }

 signals:
  void DblClick();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  QModelIndex moveCursor(CursorAction akcja, Qt::KeyboardModifiers modyfikatory) override;
  void keyboardSearch(const QString&) override {}  // typing edits the cell, it never looks for one
  void currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) override;
  void updateGeometries() override;
  bool eventFilter(QObject* obiekt, QEvent* e) override;

 private:
  bool StalaKomorka(const QModelIndex& i) const { return i.isValid() && Stala(i.column(), i.row()); }
  bool Stala(int kolumna, int wiersz) const { return wiersz < staleWiersze_ || kolumna < staleKolumny_; }
  QTableWidgetItem* Komorka(int kolumna, int wiersz);
  void PokazStale(const QModelIndex& odLewejGory, const QModelIndex& doPrawegoDolu);
  void ZamknijEdytor();
  QString Przyciety(int kolumna, int wiersz, const QString& tekst) const;
  int staleWiersze_;
  int staleKolumny_;
  bool lewyWcisniety_ = false;  // a left press that chose a cell, so a drag may extend from it
  bool zablokowana_ = false;
  int maksymalnaDlugosc_ = 0;
  QWidget* naroznik_ = nullptr;  // the fixed cell of row 0 and column 0, where both headers meet
};
