#include "uruchomienie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int UruchomTesty(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  // Settings of a run of its own: Qt's file dialog keeps its column widths
  // there, and what an earlier run or the user left must not decide a test.
  QTemporaryDir ustawienia;
  if (ustawienia.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(ustawienia.path()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
