#pragma once

#include <QString>

#include <vector>

#include "platform/ErrorReport.h"

namespace rechnomat::test {

// Reports shown while it lives, caught instead of shown in a box.
class TReportRecorder {
public:
    TReportRecorder()
    {
        platform::SetReportPresenter(
            [this](const QString& caption, const QString& text) { reports.push_back(caption + u'|' + text); });
    }
    ~TReportRecorder() { platform::SetReportPresenter({}); }

    std::vector<QString> reports;
};

}  // namespace rechnomat::test
