#include "koperta.h"

Tkoperta_f* koperta_f = nullptr;

Tkoperta_f::Tkoperta_f(QWidget* rodzic) : QWidget(rodzic) { setObjectName(QStringLiteral("koperta_f")); }
