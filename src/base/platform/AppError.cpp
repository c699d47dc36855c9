// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"

#include <QCoreApplication>
#include <new>

namespace {
// Texts the player reads, translated under this file's name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AppError)
};
}

// m_what is built from the member because the parameter has been moved from by then; m_description
// must stay declared before it.
AppError::AppError(qint32 number, QString description, QString source)
    : m_number(number)
    , m_description(std::move(description))
    , m_source(std::move(source))
    , m_what(m_description.toStdString())
{
}

// Call it only inside a catch block: it rethrows the current exception to sort it by type, and
// without one throw ends the program.
AppError AppError::fromCurrentException()
{
    try {
        throw;
    } catch (const AppError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return AppError(OutOfMemory, Texts::tr("Out of memory"));
    } catch (const std::exception& e) {
        return AppError(Unknown, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return AppError(Unknown, Texts::tr("Unknown failure"));
    }
}
