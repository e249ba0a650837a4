#include "platform/ApplicationTitle.h"

namespace rechnomat::platform {

namespace {

QString& Title()
{
    static QString title;
    return title;
}

}  // namespace

void SetApplicationTitle(const QString& title)
{
    Title() = title;
}

const QString& ApplicationTitle()
{
    return Title();
}

}  // namespace rechnomat::platform
