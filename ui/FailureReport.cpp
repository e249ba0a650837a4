#include "ui/FailureReport.h"

#include <QString>

#include "engine/Exceptions.h"
#include "platform/ApplicationTitle.h"
#include "platform/ErrorReport.h"

namespace rechnomat::ui {

void ReportUnhandledFailure(const std::exception& failure)
{
    platform::ShowErrorReport(platform::ApplicationTitle(), QString::fromStdString(ReportTextOf(failure)));
}

}  // namespace rechnomat::ui
