<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CsvStatement</name>
    <message numerus="yes">
        <source>the file holds more than %n values, more than any statement.</source>
        <translation>
            <numerusform>the file holds more than %n value, more than any statement.</numerusform>
            <numerusform>the file holds more than %n values, more than any statement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has more than %n columns, more than any statement.</source>
        <translation>
            <numerusform>it has more than %n column, more than any statement.</numerusform>
            <numerusform>it has more than %n columns, more than any statement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n lines, more than any statement.</source>
        <translation>
            <numerusform>the file holds more than %n line, more than any statement.</numerusform>
            <numerusform>the file holds more than %n lines, more than any statement.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message numerus="yes">
        <source>&quot;%1&quot; is too long: it can hold at most %n characters.</source>
        <translation>
            <numerusform>&quot;%1&quot; is too long: it can hold at most %n character.</numerusform>
            <numerusform>&quot;%1&quot; is too long: it can hold at most %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n receipts: double-click to see them</source>
        <translation>
            <numerusform>%n receipt: double-click to see it</numerusform>
            <numerusform>%n receipts: double-click to see them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridWindow</name>
    <message numerus="yes">
        <source>%Ln rows, total %1</source>
        <translation>
            <numerusform>%Ln row, total %1</numerusform>
            <numerusform>%Ln rows, total %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln changes</source>
        <translation>
            <numerusform>%Ln change</numerusform>
            <numerusform>%Ln changes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OfxScan</name>
    <message numerus="yes">
        <source>the file holds more than %n transactions, more than any statement.</source>
        <translation>
            <numerusform>the file holds more than %n transaction, more than any statement.</numerusform>
            <numerusform>the file holds more than %n transactions, more than any statement.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QifReader</name>
    <message numerus="yes">
        <source>the file holds more than %n entries, more than any statement.</source>
        <translation>
            <numerusform>the file holds more than %n entry, more than any statement.</numerusform>
            <numerusform>the file holds more than %n entries, more than any statement.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReceiptAttaching</name>
    <message numerus="yes">
        <source>%n of the files were attached; these were not:</source>
        <translation>
            <numerusform>%n of the files was attached; these were not:</numerusform>
            <numerusform>%n of the files were attached; these were not:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReceiptPages</name>
    <message numerus="yes">
        <source>it is too large to show (a page takes longer than %n seconds to draw).</source>
        <translation>
            <numerusform>it is too large to show (a page takes longer than %n second to draw).</numerusform>
            <numerusform>it is too large to show (a page takes longer than %n seconds to draw).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message numerus="yes">
        <source>a sheet holds at most %n rows</source>
        <translation>
            <numerusform>a sheet holds at most %n row</numerusform>
            <numerusform>a sheet holds at most %n rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatementImport</name>
    <message numerus="yes">
        <source>%Ln transactions were imported from %1.</source>
        <translation>
            <numerusform>%Ln transaction was imported from %1.</numerusform>
            <numerusform>%Ln transactions were imported from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines were in the book already: another program stored them while you reviewed the statement.</source>
        <translation>
            <numerusform>%Ln line was in the book already: another program stored it while you reviewed the statement.</numerusform>
            <numerusform>%Ln lines were in the book already: another program stored them while you reviewed the statement.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmBackup</name>
    <message numerus="yes">
        <source>%Ln transactions</source>
        <translation>
            <numerusform>%Ln transaction</numerusform>
            <numerusform>%Ln transactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln transactions</source>
        <translation>
            <numerusform>%1, %Ln transaction</numerusform>
            <numerusform>%1, %Ln transactions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmBookLocation</name>
    <message numerus="yes">
        <source>The book on the server is empty. Copy the book of this computer (transactions: %n) into it?</source>
        <translation>
            <numerusform>The book on the server is empty. Copy the book of this computer (transactions: %n) into it?</numerusform>
            <numerusform>The book on the server is empty. Copy the book of this computer (transactions: %n) into it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the book on the server (transactions: %n) into the book file of this computer? The file as it is now is kept in its safety folder first.</source>
        <translation>
            <numerusform>Copy the book on the server (transactions: %n) into the book file of this computer? The file as it is now is kept in its safety folder first.</numerusform>
            <numerusform>Copy the book on the server (transactions: %n) into the book file of this computer? The file as it is now is kept in its safety folder first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The book file of this computer was last changed on %1 and holds %Ln transactions. Replace it with the book on the server (transactions: %2)? The file as it is now is kept in its safety folder first. No keeps the file as it is.</source>
        <translation>
            <numerusform>The book file of this computer was last changed on %1 and holds %Ln transaction. Replace it with the book on the server (transactions: %2)? The file as it is now is kept in its safety folder first. No keeps the file as it is.</numerusform>
            <numerusform>The book file of this computer was last changed on %1 and holds %Ln transactions. Replace it with the book on the server (transactions: %2)? The file as it is now is kept in its safety folder first. No keeps the file as it is.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImportReview</name>
    <message numerus="yes">
        <source>Give &quot;%1&quot; to the other %n lines of &quot;%2&quot; in this file too?</source>
        <translation>
            <numerusform>Give &quot;%1&quot; to the other line of &quot;%2&quot; in this file too?</numerusform>
            <numerusform>Give &quot;%1&quot; to the other %n lines of &quot;%2&quot; in this file too?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln lines will be imported.</source>
        <translation>
            <numerusform>%1 of %Ln line will be imported.</numerusform>
            <numerusform>%1 of %Ln lines will be imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines are left out.</source>
        <translation>
            <numerusform>%Ln line is left out.</numerusform>
            <numerusform>%Ln lines are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines have no category.</source>
        <translation>
            <numerusform>%Ln line has no category.</numerusform>
            <numerusform>%Ln lines have no category.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines are dated up to %1, in the closed period: the book no longer takes them.</source>
        <translation>
            <numerusform>%Ln line is dated up to %1, in the closed period: the book no longer takes it.</numerusform>
            <numerusform>%Ln lines are dated up to %1, in the closed period: the book no longer takes them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cannot be read.</source>
        <translation>
            <numerusform>%Ln cannot be read.</numerusform>
            <numerusform>%Ln cannot be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln are balances or totals, not transactions.</source>
        <translation>
            <numerusform>%Ln is a balance or total, not a transaction.</numerusform>
            <numerusform>%Ln are balances or totals, not transactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln are in the book or the file already.</source>
        <translation>
            <numerusform>%Ln is in the book or the file already.</numerusform>
            <numerusform>%Ln are in the book or the file already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln are of no amount.</source>
        <translation>
            <numerusform>%Ln is of no amount.</numerusform>
            <numerusform>%Ln are of no amount.</numerusform>
        </translation>
    </message>
</context>
</TS>
