#include "win32/FailureReport.h"

#include "engine/Exceptions.h"
#include "win32/ErrorReport.h"
#include "win32/WideText.h"

namespace rechnomat::win32 {

void ReportUnhandledFailure(const std::exception& failure)
{
    ShowErrorReport(WideOfUtf8(ReportTextOf(failure)));
}

}  // namespace rechnomat::win32
