#pragma once
// Pictures loaded from files for previews and printing. The kind is chosen
// by the file name's extension; JPEG files are decoded by libjpeg.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace obrazki {

// Throws Blad: "Unknown picture file extension (.%s)", "Cannot open file "%s". %s",
// "JPEG error #%d" for a damaged JPEG file, "Bitmap image is not valid" and the like.
// A file above 64 MiB or a frame above 50 megapixels (a bitmap stored top
// down and the PNG image of an icon alike) is refused with the picture error
// of its kind, before the file or the pixels are read.
QImage Wczytaj(const QString& sciezka);

// True when a settings field of `dlugoscPola` characters keeps the chosen
// picture path whole. A longer one is refused with a notice: a path cut to
// the field would name another file, or none, the next time.
bool SciezkaMiesciSie(const QString& sciezka, int dlugoscPola);

// Decodes JPEG data; libjpeg's error code in "JPEG error #%d" on failure.
QImage DekodujJpeg(const QByteArray& dane);

}  // namespace obrazki
