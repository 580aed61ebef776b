/*
 * Builds picture files for the tests with no shared state. `KodujJpeg` compresses a generated RGB
 * pattern into memory through libjpeg. `ZFalszywymRozmiarem` encodes a 16 x 16 progressive JPEG
 * and rewrites the size in its frame header. `ZapiszRozdety` writes bytes and then lengthens the
 * file. `IkonaPng` wraps a PNG in a one-entry icon directory.
 */
#include "obrazki_testowe.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdlib>
#include <unistd.h>
#include <vector>

QByteArray KodujJpeg(int szerokosc, int wysokosc, const std::function<void(jpeg_compress_struct&)>& ustaw) {
  jpeg_compress_struct ci;
  jpeg_error_mgr bledy;
  ci.err = jpeg_std_error(&bledy);
  jpeg_create_compress(&ci);
  unsigned char* bufor = nullptr;
  unsigned long rozmiar = 0;
  // libjpeg allocates `bufor` and sets `rozmiar` when compression finishes, so the bytes are
  // copied into `wynik` before `bufor` is freed.
  jpeg_mem_dest(&ci, &bufor, &rozmiar);
  ci.image_width = szerokosc;
  ci.image_height = wysokosc;
  ci.input_components = 3;
  ci.in_color_space = JCS_RGB;
  jpeg_set_defaults(&ci);
  // Runs after `jpeg_set_defaults`, which would otherwise overwrite its changes, and before
  // `jpeg_start_compress` fixes the settings.
  if (ustaw) ustaw(ci);
  jpeg_start_compress(&ci, TRUE);
  std::vector<unsigned char> wiersz(size_t(szerokosc) * 3);
  while (ci.next_scanline < ci.image_height) {
    for (int x = 0; x < szerokosc; ++x) {
      // Each channel wraps modulo 256: at x = 40 on scanline 2 the pixel is 24, 10, 126.
      wiersz[x * 3] = static_cast<unsigned char>(x * 7);
      wiersz[x * 3 + 1] = static_cast<unsigned char>(ci.next_scanline * 5);
      wiersz[x * 3 + 2] = static_cast<unsigned char>((x + ci.next_scanline) * 3);
    }
    JSAMPROW w = wiersz.data();
    jpeg_write_scanlines(&ci, &w, 1);
  }
  jpeg_finish_compress(&ci);
  QByteArray wynik(reinterpret_cast<const char*>(bufor), static_cast<qsizetype>(rozmiar));
  jpeg_destroy_compress(&ci);
  std::free(bufor);
  return wynik;
}

QByteArray ZFalszywymRozmiarem(int szerokosc, int wysokosc, bool pelneProbkowanie) {
  QByteArray b = KodujJpeg(16, 16, [&](jpeg_compress_struct& ci) {
    jpeg_simple_progression(&ci);
    if (pelneProbkowanie)
      for (int k = 0; k < 3; ++k) ci.comp_info[k].h_samp_factor = ci.comp_info[k].v_samp_factor = 1;
  });
  // The SOF2 marker of a progressive frame; height follows at +5 and +6, width at +7 and +8,
  // big-endian, so a width of 300 becomes 0x01, 0x2C.
  const qsizetype sof = b.indexOf(QByteArray("\xFF\xC2", 2));
  if (sof < 0) return {};
  b[sof + 5] = char(wysokosc >> 8);
  b[sof + 6] = char(wysokosc & 0xFF);
  b[sof + 7] = char(szerokosc >> 8);
  b[sof + 8] = char(szerokosc & 0xFF);
  return b;
}

bool ZapiszRozdety(const QString& sciezka, const QByteArray& dane, qint64 rozmiar) {
  QFile f(sciezka);
  // The flush puts QFile's buffered bytes into the file before `ftruncate` sets its length.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dane) != dane.size() || !f.flush()) return false;
  return ::ftruncate(f.handle(), rozmiar) == 0;
}

QByteArray IkonaPng(int szerokosc, int wysokosc) {
  QImage obraz(szerokosc, wysokosc, QImage::Format_Mono);
  obraz.fill(0);
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  obraz.save(&b, "PNG");
  // The directory (reserved, type 1, one image) and its one entry; 0 x 0
  // stands for 256 x 256 there.
  QByteArray ikona(6 + 16, '\0');
  qToLittleEndian<quint16>(1, ikona.data() + 2);
  qToLittleEndian<quint16>(1, ikona.data() + 4);
  qToLittleEndian<quint16>(1, ikona.data() + 10);   // planes
  qToLittleEndian<quint16>(32, ikona.data() + 12);  // bits a pixel
  // The PNG's byte count, then its offset, 22, right after the directory.
  qToLittleEndian<quint32>(quint32(png.size()), ikona.data() + 14);
  qToLittleEndian<quint32>(quint32(ikona.size()), ikona.data() + 18);
  return ikona + png;
}
