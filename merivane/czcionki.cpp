#include "czcionki.h"

Tfont_f* font_f = nullptr;

Tfont_f::Tfont_f(QWidget* rodzic) : QWidget(rodzic) { setObjectName(QStringLiteral("font_f")); }
