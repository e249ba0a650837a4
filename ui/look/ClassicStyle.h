#pragma once

#include <QProxyStyle>

class QApplication;

namespace rechnomat::ui {

// The desktop behaviour the calculator's controls rely on: hints appear
// after the mouse has rested 500 ms.
class TClassicStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Installs the style, the hint colours and fonts for the whole program.
void UseClassicLook(QApplication& application);

}  // namespace rechnomat::ui
