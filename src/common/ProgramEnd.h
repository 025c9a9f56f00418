// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the program. The real one leaves every event loop; a test only records
// that the program was asked to end.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

// Leaves every event loop of the application, modal ones included.
class ApplicationEnd final : public ProgramEnd {
public:
    void end() override;
};
