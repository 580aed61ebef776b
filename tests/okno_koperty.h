#pragma once
// The envelope window and the font form on a fresh data tree, with a fixed
// clock and scripted dialogs.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <memory>

#include "czcionki.h"
#include "dialogi_skryptowe.h"
#include "drzewo.h"
#include "koperta.h"
#include "platforma.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A dark desktop theme while it lives: white text on a dark window.
struct CiemnyMotyw {
  QPalette dawna = QGuiApplication::palette();
  CiemnyMotyw() {
    QPalette p = dawna;
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Window, QColor(32, 32, 32));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Base, QColor(32, 32, 32));
    QGuiApplication::setPalette(p);
  }
  ~CiemnyMotyw() { QGuiApplication::setPalette(dawna); }
  CiemnyMotyw(const CiemnyMotyw&) = delete;
  CiemnyMotyw& operator=(const CiemnyMotyw&) = delete;
};

struct OknoKoperty : ::testing::Test {
  DialogiSkryptowe dialogi;
  std::unique_ptr<DrzewoTestowe> drzewo;
  std::unique_ptr<Tfont_f> font;
  std::unique_ptr<Tkoperta_f> okno;

  void SetUp() override {
    zegar::Ustaw(QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
    CzcionkaDruku = TCzcionkaDruku();
    NazwaCzcionkiDruku.clear();
    RozmiarCzcionkiDruku = 0;
    drzewo = std::make_unique<DrzewoTestowe>(QStringList{"Admini", "Koperty", "FONT"});
  }
  void TearDown() override {
    okno.reset();
    font.reset();
    drzewo.reset();
    zegar::Ustaw(std::nullopt);
  }
  // Creates the windows as the program's start does: the envelope window first.
  void Utworz() {
    okno = std::make_unique<Tkoperta_f>();
    font = std::make_unique<Tfont_f>();
  }
  void Klik(void (Tkoperta_f::*obsluga)()) { Wykonaj(*okno, obsluga); }
  QString Plik(const QString& wzgledna) const { return drzewo->Sciezka(wzgledna); }

  static void ZapiszJpeg(const QString& sciezka, QColor kolor, int szerokosc = 40, int wysokosc = 20) {
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(kolor);
    ASSERT_TRUE(obraz.save(sciezka, "JPG", 95));
  }
};
