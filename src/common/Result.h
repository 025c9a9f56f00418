// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What every operation that can fail gives back: success, or a failure with
// a number callers can test and a reason a user can read. The numbers of
// the database layer follow the engine the program was first written for,
// so 3024 still means "file not found"; any other failure is Other.
struct [[nodiscard]] Result {
    enum Number {
        None = 0,
        Other = 3000,
        NoCurrentRecord = 3021,
        FileNotFound = 3024,
        DiskFull = 3026,
        ReadOnly = 3027,
        LoginRefused = 3029, // a server refused the user name or password
        FileInUse = 3045,
        Damaged = 3049,
        CannotOpen = 3051,
        TableNotFound = 3078,
        FieldTooSmall = 3163,
        ItemNotFound = 3265,
        ValidationRule = 3317,
        NotQuillmarkDatabase = 3343,
        PeriodClosed = 3500, // the book's closing date refuses the change
    };

    int number = None;
    QString description;

    bool isError() const { return number != None; }
    static Result success() { return {}; }
    static Result failure(const QString& reason, int number = Other) { return {number, reason}; }
};
