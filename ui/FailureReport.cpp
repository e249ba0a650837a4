#include "ui/FailureReport.h"

#include <QString>

#include <string>

#include "engine/Exceptions.h"
#include "platform/ApplicationTitle.h"
#include "platform/ErrorReport.h"

namespace rechnomat::ui {

void ReportUnhandledFailure(const std::exception& failure)
{
    // The calculator's failures may quote a text with a NUL in it, which
    // what() would end at.
    const auto* calculatorFailure = dynamic_cast<const ECalcError*>(&failure);
    const std::string message = calculatorFailure ? calculatorFailure->Message() : failure.what();
    platform::ShowErrorReport(platform::ApplicationTitle(), QString::fromStdString(ReportText(message)));
}

}  // namespace rechnomat::ui
