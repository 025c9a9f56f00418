#pragma once

#include <QString>

// An error of the database engine layer: a number that callers can test, and
// a description a user can read. The numbers follow the engine the program
// was first written for, so 3024 still means "file not found".
struct EngineError {
    enum Number {
        None = 0,
        Other = 3000,
        NoCurrentRecord = 3021,
        FileNotFound = 3024,
        DiskFull = 3026,
        ReadOnly = 3027,
        FileInUse = 3045,
        Damaged = 3049,
        CannotOpen = 3051,
        TableNotFound = 3078,
        FieldTooSmall = 3163,
        ItemNotFound = 3265,
        ValidationRule = 3317,
        NotQuillmarkDatabase = 3343,
    };

    int number = None;
    QString description;

    bool isError() const { return number != None; }
    static EngineError none() { return {}; }
};
