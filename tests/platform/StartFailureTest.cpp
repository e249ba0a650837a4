#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <cstdlib>

#include "platform/StartFailure.h"

namespace rechnomat::platform {
namespace {

QStringList shown;

void Show(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    shown.append(QStringLiteral("%1: %2").arg(QString::fromUtf8(context.category), message));
}

Q_LOGGING_CATEGORY(WindowSystem, "qt.qpa.xcb")
Q_LOGGING_CATEGORY(Other, "qt.text")

// The toolkit's messages wait until the start is known to have worked, then
// come in their order; after that they come at once.
TEST(StartFailureReport, HoldsMessagesUntilDismissed)
{
    shown.clear();
    const QtMessageHandler before = qInstallMessageHandler(Show);
    {
        TStartFailureReport report;
        qCWarning(WindowSystem) << "first";
        qCWarning(Other) << "other";
        qCWarning(WindowSystem) << "second";
        EXPECT_TRUE(shown.isEmpty());
        report.Dismiss();
        EXPECT_EQ(shown, QStringList({"qt.qpa.xcb: first", "qt.text: other", "qt.qpa.xcb: second"}));
        qCWarning(WindowSystem) << "later";
    }
    EXPECT_EQ(shown.last(), "qt.qpa.xcb: later");
    qInstallMessageHandler(before);
}

// A thread the toolkit could not start is waited for in vain, whether the
// window is shown yet or not: the program ends, saying why.
TEST(StartFailureReportDeathTest, EndsOnAThreadTheToolkitCannotStart)
{
    for (const bool dismissed : {false, true}) {
        EXPECT_EXIT(
            {
                TStartFailureReport report;
                qCWarning(Other) << "held";
                if (dismissed)
                    report.Dismiss();
                qWarning("QThread::start: Thread creation error (Resource temporarily unavailable)");
                std::_Exit(0);
            },
            testing::ExitedWithCode(1),
            dismissed ? "^qt\\.text: held\nRechnomat: cannot start: no thread can be started: [^\n]*\\.\n$"
                      : "^Rechnomat: cannot start: no thread can be started: [^\n]*\\.\n$")
            << (dismissed ? "dismissed" : "held");
    }
}

}  // namespace
}  // namespace rechnomat::platform
