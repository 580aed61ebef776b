#pragma once
// Picture files made by the tests: JPEG data written by libjpeg itself,
// headers that claim another size, and files far larger than their content.
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <functional>

#include <jpeglib.h>

// A JPEG with a picture of stripes; `ustaw` changes the settings after the
// defaults (progression, scans, sampling).
QByteArray KodujJpeg(int szerokosc, int wysokosc, const std::function<void(jpeg_compress_struct&)>& ustaw = {});

// A small progressive file whose frame header claims another size; empty
// when the frame header is not found.
QByteArray ZFalszywymRozmiarem(int szerokosc, int wysokosc, bool pelneProbkowanie = false);

// An icon whose one image is a PNG file of that size, all black: a few
// kilobytes even for a frame of many megapixels.
QByteArray IkonaPng(int szerokosc, int wysokosc);

// Writes `dane` and lengthens the file to `rozmiar` bytes with a hole, which
// takes no disk space; false on failure.
bool ZapiszRozdety(const QString& sciezka, const QByteArray& dane, qint64 rozmiar);
