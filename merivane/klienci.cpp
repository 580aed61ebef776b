#include "klienci.h"

Tdokumenty::Tdokumenty(QWidget* rodzic) : QWidget(rodzic) { setObjectName(QStringLiteral("dokumenty")); }
