#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace rechnomat {

// The failures the calculator can raise, each with its fixed message.
// They share one base so that the window can report any of them alike.
class ECalcError : public std::exception {
public:
    explicit ECalcError(std::string message) : message_(std::move(message)) {}

    // The whole message in UTF-8; it may hold a NUL quoted from a text,
    // where what() would end.
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that does not read as a number; the message quotes the whole text.
class EConvertError : public ECalcError {
public:
    explicit EConvertError(std::u32string_view text);
};

class EInvalidOp : public ECalcError {
public:
    EInvalidOp() : ECalcError("Invalid floating point operation") {}
};

class EZeroDivide : public ECalcError {
public:
    EZeroDivide() : ECalcError("Floating point division by zero") {}
};

class EOverflow : public ECalcError {
public:
    EOverflow() : ECalcError("Floating point overflow") {}
};

// The text the unhandled error report shows for a failure's message: the
// message with a period added, unless it is empty or ends in a character
// of code 0x2E or below ("." itself, " ", "!", quotes, "#" to "-").
std::string ReportText(std::string_view message);

// The report's text for any failure: a calculator failure's whole message,
// which may quote a text with a NUL in it where what() would end, else
// what() (a settings write's "Unable to write to ...").
std::string ReportTextOf(const std::exception& failure);

}  // namespace rechnomat
