#pragma once
// The keyboard as the user meets it after something closes: the control that
// holds the focus, keys typed into the focused window, and what every edit
// held before them.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

inline std::string Nazwa(const QWidget* w) {
  if (!w) return "nic";
  const QString n = w->objectName();
  return (n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n).toStdString();
}

// A click where the user clicks into a control: the cells of a list or a memo, not its frame.
inline void KliknijW(QWidget* w) {
  auto* obszar = qobject_cast<QAbstractScrollArea*>(w);
  QWidget* cel = obszar ? obszar->viewport() : w;
  QTest::mouseClick(cel, Qt::LeftButton, {}, QPoint(cel->width() / 2, std::min(cel->height() / 2, 8)));
}

// Keys typed on the keyboard: the window system hands them to the active window.
inline void Pisz(const char* tekst) {
  for (const char* z = tekst; *z; ++z) {
    QWindow* okno = QGuiApplication::focusWindow();
    ASSERT_NE(okno, nullptr) << "no window takes the keys";
    QTest::keyClick(okno, *z);
  }
}

// The text and cursor of every single-line edit of every window (those of
// drop-down lists and date pickers too).
struct StanEdycji {
  QPointer<QLineEdit> edycja;
  QString tekst;
  int kursor;
};

inline std::vector<StanEdycji> Edycje() {
  std::vector<StanEdycji> w;
  for (QWidget* okno : QApplication::topLevelWidgets())
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) w.push_back({e, e->text(), e->cursorPosition()});
  return w;
}

// After `tekst` was typed: every edit holds what it held, except `cel`,
// which has the keys where its cursor was, none of its text replaced.
inline void SprawdzEdycje(const std::vector<StanEdycji>& przed, const QWidget* cel, const QString& tekst) {
  for (const StanEdycji& s : przed) {
    if (!s.edycja) continue;
    QString oczekiwany = s.tekst;
    if (s.edycja == cel) oczekiwany.insert(s.kursor, tekst);
    EXPECT_EQ(s.edycja->text(), oczekiwany) << Nazwa(s.edycja);
  }
}

// The focus is on `cel` (or in it: the cell editor of a grid), and no edit
// holds it with its text selected.
inline void SprawdzFokus(const QWidget* cel) {
  QWidget* f = QApplication::focusWidget();
  EXPECT_TRUE(f && cel && (f == cel || cel->isAncestorOf(f))) << "focus on " << Nazwa(f) << ", not on " << Nazwa(cel);
  if (auto* e = qobject_cast<QLineEdit*>(f)) EXPECT_FALSE(e->hasSelectedText()) << Nazwa(e) << " selected";
}

// Closes the next modal dialog with a key once it is shown and active, as
// the user would; `wDialogu` tells whether a control of it held the focus then.
inline void ZamknijDialogKlawiszem(Qt::Key klawisz, bool* wDialogu) {
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, klawisz, wDialogu] {
    QWidget* d = QApplication::activeModalWidget();
    if (!d || !d->isActiveWindow()) return;
    QWidget* f = QApplication::focusWidget();
    *wDialogu = f && d->isAncestorOf(f);
    t->stop();
    t->deleteLater();
    QTest::keyClick(f ? f : d, klawisz);
  });
  t->start();
}

// The close box of the window's frame: the window system asks the window to close.
inline void ZamknijZRamki(QWidget* okno) {
  ASSERT_NE(okno->windowHandle(), nullptr);
  okno->windowHandle()->close();
}

inline bool CzekajNaAktywne(QWidget* okno) {
  return QTest::qWaitFor([okno] { return okno->isActiveWindow(); }, 2000);
}

// One way of opening and closing a panel, a chooser, a window or a dialog of
// the program behind fixture F.
template <class F>
struct PrzypadekFokusu {
  const char* nazwa;
  // The control the user works in before, clicked into; nullptr: none holds the focus.
  std::function<QWidget*(F&)> przed;
  // Opens it, as the user does.
  std::function<void(F&)> otworz;
  // The control inside it the user clicks into; nullptr: the one its window gave the focus, if any.
  std::function<QWidget*(F&)> wewnatrz;
  // The window it is, when it is one of its own (it is waited for), or nullptr.
  std::function<QWidget*(F&)> okno;
  std::function<void(F&)> zamknij;
  // Where the focus must be then.
  std::function<QWidget*(F&)> cel;
};

template <class F>
void PrintTo(const PrzypadekFokusu<F>& p, std::ostream* os) {
  *os << p.nazwa;
}

template <class F>
std::string NazwaPrzypadku(const ::testing::TestParamInfo<PrzypadekFokusu<F>>& i) {
  return i.param.nazwa;
}

// Opens, clicks inside, closes; then the focus must be on the case's control,
// in the active window, and keys typed there change no other edit. Returns
// that control. `przedZamknieciem` runs just before the closing.
template <class F>
QWidget* SprawdzZamkniecie(F& f, const PrzypadekFokusu<F>& p, const std::function<void()>& przedZamknieciem = {}) {
  if (QWidget* przed = p.przed(f)) {
    KliknijW(przed);
    EXPECT_EQ(QApplication::focusWidget(), przed) << Nazwa(QApplication::focusWidget());
  } else if (QWidget* fokus = QApplication::focusWidget()) {
    fokus->clearFocus();
  }
  p.otworz(f);
  if (QWidget* osobne = p.okno(f)) EXPECT_TRUE(CzekajNaAktywne(osobne)) << Nazwa(osobne);
  if (QWidget* w = p.wewnatrz(f)) {
    KliknijW(w);
    // An edit of a drop-down list hands its focus to the list.
    QWidget* fokus = QApplication::focusWidget();
    EXPECT_TRUE(fokus && (fokus == w || w->isAncestorOf(fokus) || fokus->isAncestorOf(w))) << Nazwa(fokus);
  }
  if (przedZamknieciem) przedZamknieciem();

  p.zamknij(f);
  QWidget* cel = p.cel(f);
  EXPECT_TRUE(cel && CzekajNaAktywne(cel->window())) << Nazwa(cel);
  SprawdzFokus(cel);

  const std::vector<StanEdycji> edycje = Edycje();
  Pisz("QQQ");
  SprawdzEdycje(edycje, cel, "QQQ");
  return cel;
}
