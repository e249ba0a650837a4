#include "ui/look/ClassicStyle.h"

#include <QApplication>
#include <QToolTip>

#include "ui/look/ClassicLook.h"

namespace rechnomat::ui {

int TClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return 500;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void UseClassicLook(QApplication& application)
{
    application.setStyle(new TClassicStyle);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, Colors::InfoBk);
    hints.setColor(QPalette::ToolTipText, Colors::WindowText);
    QToolTip::setPalette(hints);
    QToolTip::setFont(Fonts::Window.Font(application.devicePixelRatio()));
}

}  // namespace rechnomat::ui
