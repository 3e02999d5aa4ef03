#pragma once

#include <QString>
#include <exception>
#include <string>

namespace questory {

// Every failure a service reports carries a user-facing message; the screen that
// started the work shows it through the message bar.
class QuestoryError : public std::exception
{
public:
    explicit QuestoryError(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// Stored or received data of the wrong shape.
class FormatError : public QuestoryError
{
public:
    using QuestoryError::QuestoryError;
};

// An operation that cannot proceed in the current state.
class StateError : public QuestoryError
{
public:
    using QuestoryError::QuestoryError;
};

// Bad input handed to an operation.
class ArgumentError : public QuestoryError
{
public:
    using QuestoryError::QuestoryError;
};

} // namespace questory
