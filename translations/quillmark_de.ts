<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CategoryDelegate</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryWindow</name>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished">Betrag</translation>
    </message>
</context>
<context>
    <name>CsvStatement</name>
    <message>
        <source>The file has no UTF-16 byte order mark; choose another encoding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not written in %1; choose another encoding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the file cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no lines to import.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryFields</name>
    <message>
        <source>Enter the amount.</source>
        <translation>Den Betrag eingeben.</translation>
    </message>
    <message>
        <source>Select the type of Transaction.</source>
        <translation>Die Art der Buchung wählen.</translation>
    </message>
</context>
<context>
    <name>EntryHistory</name>
    <message>
        <source>mileage %1, %2 miles, %3, %4</source>
        <translation>Fahrt %1, %2 Meilen, %3, %4</translation>
    </message>
    <message>
        <source>income %1, %2, %3</source>
        <translation>Einnahme %1, %2, %3</translation>
    </message>
    <message>
        <source>expense %1, %2, %3</source>
        <translation>Ausgabe %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>FieldRefusal</name>
    <message>
        <source>This value must be numeric.</source>
        <translation>Dieser Wert muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Description too long.</source>
        <translation>Beschreibung zu lang.</translation>
    </message>
</context>
<context>
    <name>FormulaCompiler</name>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 bis %2 %3</translation>
    </message>
</context>
<context>
    <name>GridFilterBar</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>description or category</source>
        <translation>Beschreibung oder Kategorie</translation>
    </message>
    <message>
        <source>Dates f&amp;rom:</source>
        <translation>Datum &amp;von:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>&amp;bis:</translation>
    </message>
    <message>
        <source>&amp;Amounts from:</source>
        <translation>&amp;Beträge von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>The size of the amount: 10 to 20 finds an income of 12.50 and an expense of 12.50.</source>
        <translation>Die Höhe des Betrags: 10 bis 20 findet eine Einnahme von 12,50 und eine Ausgabe von 12,50.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date; type it as %2.</source>
        <translation>„%1“ ist kein Datum; bitte als %2 eingeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount; type it as 12.50.</source>
        <translation>„%1“ ist kein Betrag; bitte als 12,50 eingeben.</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>&quot;%1&quot; is not in the income list. Choose a category from the list; new ones are added under Maintenance, Edit Income List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the expense list. Choose a category from the list; new ones are added under Maintenance, Edit Expense List.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridWindow</name>
    <message>
        <source>Rows shown</source>
        <translation>Gezeigte Zeilen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Deletes the selected row, after a question (the Delete key too).</source>
        <translation>Löscht die gewählte Zeile nach einer Rückfrage (auch mit der Entf-Taste).</translation>
    </message>
    <message>
        <source>1 row, total %2</source>
        <translation>1 Zeile, Summe %2</translation>
    </message>
    <message>
        <source>%1 rows, total %2</source>
        <translation>%1 Zeilen, Summe %2</translation>
    </message>
    <message>
        <source>The rows could not be read.

%1</source>
        <translation>Die Zeilen konnten nicht gelesen werden.

%1</translation>
    </message>
</context>
<context>
    <name>GridWindows</name>
    <message>
        <source>Transaction</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished">Datum</translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished">Einnahmen</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished">Ausgaben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished">Meilen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished">Satz</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The file is missing.</source>
        <translation>Die Datei fehlt.</translation>
    </message>
    <message>
        <source>Its pages cannot be read: the help files are damaged or missing.</source>
        <translation>Ihre Seiten können nicht gelesen werden: Die Hilfedateien sind beschädigt oder fehlen.</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished">Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished">Index</translation>
    </message>
    <message>
        <source>First page of results</source>
        <translation>Erste Seite der Ergebnisse</translation>
    </message>
    <message>
        <source>Previous page of results</source>
        <translation>Vorige Seite der Ergebnisse</translation>
    </message>
    <message>
        <source>Next page of results</source>
        <translation>Nächste Seite der Ergebnisse</translation>
    </message>
    <message>
        <source>Last page of results</source>
        <translation>Letzte Seite der Ergebnisse</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Quillmark Help</source>
        <translation>Quillmark-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available.&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be opened.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Please re-install the program to restore it.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Hilfe ist nicht verfügbar.&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; konnte nicht geöffnet werden.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Bitte das Programm neu installieren, um sie wiederherzustellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished">Suchen</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Ein Stichwort eingeben</translation>
    </message>
</context>
<context>
    <name>ImportBook</name>
    <message>
        <source>Nothing was imported: line %1 of the file could not be stored (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported: line %1 of the file has no category.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReviewModel</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished">Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished">Betrag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twice in this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imported before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an amount of nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the income list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the expense list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LastEntry</name>
    <message>
        <source>Stored: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Remove the %1?</source>
        <translation>Diese Buchung entfernen: %1?</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>The %1 was changed or removed since it was recorded, so it is left as it is. You can correct it under Edit, Edit Transactions or Edit Milage.</source>
        <translation>Die Buchung %1 wurde seit dem Erfassen geändert oder gelöscht und bleibt, wie sie ist. Sie können sie unter Bearbeiten, Buchungen bearbeiten oder Fahrten bearbeiten korrigieren.</translation>
    </message>
    <message>
        <source>The %1 could not be removed.

%2</source>
        <translation>Die Buchung %1 konnte nicht entfernt werden.

%2</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Import Bank Statement...</source>
        <translation>Konto&amp;auszug importieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Mileage</source>
        <translation>&amp;Fahrten</translation>
    </message>
    <message>
        <source>&amp;Enter Mileage</source>
        <translation>Fahrten &amp;erfassen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Transactions</source>
        <translation>Buchungen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit Milage</source>
        <translation>Fahrten &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo Last Entry</source>
        <translation>Letzte Buchung &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>&amp;Total Income</source>
        <translation>&amp;Einnahmen gesamt</translation>
    </message>
    <message>
        <source>&amp;Total Expenses</source>
        <translation>&amp;Ausgaben gesamt</translation>
    </message>
    <message>
        <source>&amp;Total Milage</source>
        <translation>&amp;Fahrten gesamt</translation>
    </message>
    <message>
        <source>&amp;Summary Report</source>
        <translation>Ü&amp;bersicht</translation>
    </message>
    <message>
        <source>&amp;Monthly Exemption Report</source>
        <translation>&amp;Monatlicher Steuerbericht</translation>
    </message>
    <message>
        <source>---Previous Year Reports---</source>
        <translation>---Berichte früherer Jahre---</translation>
    </message>
    <message>
        <source>&amp;Total Mileage</source>
        <translation>&amp;Fahrten gesamt</translation>
    </message>
    <message>
        <source>&amp;Periodic</source>
        <translation>&amp;Periodisch</translation>
    </message>
    <message>
        <source>&amp;Archive Data</source>
        <translation>Daten &amp;archivieren</translation>
    </message>
    <message>
        <source>&amp;Unarchive Data</source>
        <translation>Archiv &amp;zurückholen</translation>
    </message>
    <message>
        <source>&amp;Purge Data</source>
        <translation>Daten &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Maintenance</source>
        <translation>&amp;Verwaltung</translation>
    </message>
    <message>
        <source>&amp;Edit Income List</source>
        <translation>&amp;Einnahmenliste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit Expense List</source>
        <translation>A&amp;usgabenliste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Sichern</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Change Tax Option</source>
        <translation>&amp;Steueroption ändern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quillmark</translation>
    </message>
</context>
<context>
    <name>OfxReader</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not an OFX or QFX statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a statement libofx can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement %1 holds no transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transaction of the statement %1 has both a date and an amount.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsRecord</name>
    <message>
        <source>Monthly Sales Tax Report</source>
        <translation>Monatlicher Umsatzsteuerbericht</translation>
    </message>
    <message>
        <source>Quarterly Sales Tax Report</source>
        <translation>Vierteljährlicher Umsatzsteuerbericht</translation>
    </message>
    <message>
        <source>Bi-Annual Sales Tax Report</source>
        <translation>Halbjährlicher Umsatzsteuerbericht</translation>
    </message>
    <message>
        <source>Annual Sales Tax Report</source>
        <translation>Jährlicher Umsatzsteuerbericht</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QifReader</name>
    <message>
        <source>&quot;%1&quot; is not a bank or cash section.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not begin with !Type:Bank or !Type:Cash, so it is not a QIF bank statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry has no date (D).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry has no amount (T).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last entry does not end with &quot;^&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no entries.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Income</source>
        <translation type="unfinished">Einnahmen</translation>
    </message>
    <message>
        <source>Expenses and mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished">Monat</translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>All others</source>
        <translation>Alle übrigen</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Report page</source>
        <translation>Berichtsseite</translation>
    </message>
    <message>
        <source>The rows were saved in %1 and the totals in %2.</source>
        <translation>Die Zeilen wurden in %1 gespeichert, die Summen in %2.</translation>
    </message>
    <message>
        <source>%1 - Quillmark</source>
        <translation>%1 - Quillmark</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Quillmark Reports</source>
        <translation>Quillmark-Berichte</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>StatementImport</name>
    <message>
        <source>Import Bank Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank statements (*.csv *.ofx *.qfx *.qif);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is %2 MB, larger than any bank statement Quillmark imports (%3 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark imports CSV, OFX, QFX and QIF statements; %1 is none of these.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not imported.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 transaction was imported from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 transactions were imported from %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionRecorder</name>
    <message>
        <source>Please enter the amount.</source>
        <translation>Bitte den Betrag eingeben.</translation>
    </message>
    <message>
        <source>Please select the Taxed or Exempt.</source>
        <translation>Bitte Steuerpflichtig oder Steuerfrei wählen.</translation>
    </message>
    <message>
        <source>The transaction was not stored.

%1</source>
        <translation>Die Buchung wurde nicht gespeichert.

%1</translation>
    </message>
</context>
<context>
    <name>YearMaintenance</name>
    <message>
        <source>Please enter the four digit year that you wish to archive.</source>
        <translation>Bitte das vierstellige Jahr eingeben, das archiviert werden soll.</translation>
    </message>
    <message>
        <source>Please enter the four digit year that you wish to unarchive.</source>
        <translation>Bitte das vierstellige Jahr eingeben, das aus dem Archiv zurückgeholt werden soll.</translation>
    </message>
    <message>
        <source>Please enter the four digit year that you wish to purge.</source>
        <translation>Bitte das vierstellige Jahr eingeben, das gelöscht werden soll.</translation>
    </message>
    <message>
        <source>WARNING!! You are about to archive data.  Are you sure you want to continue?</source>
        <translation>ACHTUNG!! Sie sind dabei, Daten zu archivieren.  Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>WARNING!! You are about to Unarchive data.  Are you sure you want to continue?</source>
        <translation>ACHTUNG!! Sie sind dabei, Daten aus dem Archiv zurückzuholen.  Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>WARNING!! You are about to Purge data.  Are you sure you want to continue?</source>
        <translation>ACHTUNG!! Sie sind dabei, Daten zu löschen.  Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>The year %1 was not changed.

No safety copy of your books could be made: %2</source>
        <translation>Das Jahr %1 wurde nicht geändert.

Es konnte keine Sicherheitskopie Ihrer Bücher angelegt werden: %2</translation>
    </message>
    <message>
        <source>The year %1 was not changed.

%2</source>
        <translation>Das Jahr %1 wurde nicht geändert.

%2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Your books are kept in %1</source>
        <translation>Ihre Bücher liegen in %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation type="unfinished">Quillmark</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>or visit</source>
        <translation>oder besuchen Sie</translation>
    </message>
    <message>
        <source>Program Selection</source>
        <translation>Programmart</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Mit Steuer</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Ohne Steuer</translation>
    </message>
    <message>
        <source>Tax Type</source>
        <translation>Steuerzeitraum</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished">Vierteljährlich</translation>
    </message>
    <message>
        <source>Bi-Annually</source>
        <translation type="unfinished">Halbjährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Don&apos;t show this message.</source>
        <translation>Diese Meldung nicht mehr zeigen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmBackup</name>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Copies in the folder</source>
        <translation>Kopien im Ordner</translation>
    </message>
    <message>
        <source>not a Quillmark book</source>
        <translation>kein Quillmark-Buch</translation>
    </message>
    <message>
        <source>1 transaction</source>
        <translation>1 Buchung</translation>
    </message>
    <message>
        <source>%1 transactions</source>
        <translation>%1 Buchungen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Select Drive to restore from</source>
        <translation>Laufwerk wählen, von dem wiederhergestellt wird</translation>
    </message>
    <message>
        <source>Select Drive to backup to</source>
        <translation>Laufwerk für die Sicherung wählen</translation>
    </message>
    <message>
        <source>Please select a valid drive.</source>
        <translation>Bitte ein gültiges Laufwerk wählen.</translation>
    </message>
    <message>
        <source>Backup unsuccessfull! Please try again.

%1</source>
        <translation>Sicherung fehlgeschlagen! Bitte erneut versuchen.

%1</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sicherung erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Restore unsuccessfull! Please try again.

%1</source>
        <translation>Wiederherstellung fehlgeschlagen! Bitte erneut versuchen.

%1</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Edit Transactions</source>
        <translation type="unfinished">Buchungen bearbeiten</translation>
    </message>
</context>
<context>
    <name>frmEditMiles</name>
    <message>
        <source>Edit Mileage</source>
        <translation>Fahrten bearbeiten</translation>
    </message>
</context>
<context>
    <name>frmExempt</name>
    <message>
        <source>Reasons for Tax Exemptions</source>
        <translation>Gründe für die Steuerbefreiung</translation>
    </message>
    <message>
        <source>Select an Exemption</source>
        <translation>Eine Befreiung wählen</translation>
    </message>
</context>
<context>
    <name>frmExpense</name>
    <message>
        <source>Expense List</source>
        <translation>Ausgabenliste</translation>
    </message>
</context>
<context>
    <name>frmImportCsv</name>
    <message>
        <source>Import a CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 (with its byte order mark)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One &amp;amount, money out below zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money &amp;out and money in apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;te column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp;written as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desc&amp;ription column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;mount column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money o&amp;ut column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money i&amp;n column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first lines as they will be stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished">Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished">Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished">Betrag</translation>
    </message>
    <message>
        <source>The first lines as they will be stored:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmImportReview</name>
    <message>
        <source>Import Bank Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick the lines to import and give each one a category. Lines the book already holds start unticked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category for the &amp;selected lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 lines to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 without a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the lines that take the category first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 selected lines took &quot;%3&quot;; the others are of the other kind (income or expense), whose list does not hold it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No line is ticked, so there is nothing to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the file has no category. Give every ticked line a category, or untick it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmIncome</name>
    <message>
        <source>Income List</source>
        <translation>Einnahmenliste</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Current year income</source>
        <translation>Einnahmen im laufenden Jahr</translation>
    </message>
    <message>
        <source>Current year expenses</source>
        <translation>Ausgaben im laufenden Jahr</translation>
    </message>
    <message>
        <source>Current year profit or loss</source>
        <translation>Gewinn oder Verlust im laufenden Jahr</translation>
    </message>
    <message>
        <source>Last year to date income</source>
        <translation>Einnahmen im Vorjahr bis heute</translation>
    </message>
    <message>
        <source>Last year to date expenses</source>
        <translation>Ausgaben im Vorjahr bis heute</translation>
    </message>
    <message>
        <source>Last year to date profit or loss</source>
        <translation>Gewinn oder Verlust im Vorjahr bis heute</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Transaction Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Transaction Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Use the mouse to select the transaction date</source>
        <translation>Das Buchungsdatum mit der Maus wählen</translation>
    </message>
    <message>
        <source>Tax Status</source>
        <translation>Steuerstatus</translation>
    </message>
    <message>
        <source>Taxed</source>
        <translation>Steuerpflichtig</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>Steuerfrei</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Enter A Brief Description Here</source>
        <translation>Hier eine kurze Beschreibung eingeben</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Laufendes Jahr</translation>
    </message>
    <message>
        <source>Profit/Loss</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Last Year To Date</source>
        <translation>Vorjahr bis heute</translation>
    </message>
    <message>
        <source>Enter the amount of the transaction.</source>
        <translation>Den Betrag der Buchung eingeben.</translation>
    </message>
    <message>
        <source>Database was not found.  Please try re-installing the program.</source>
        <translation>Die Datenbank wurde nicht gefunden.  Bitte das Programm neu installieren.</translation>
    </message>
    <message>
        <source>The category lists could not be loaded.

%1</source>
        <translation>Die Kategorienlisten konnten nicht geladen werden.

%1</translation>
    </message>
    <message>
        <source>The category lists could not be loaded from %1.

%2</source>
        <translation>Die Kategorienlisten konnten nicht aus %1 geladen werden.

%2</translation>
    </message>
</context>
<context>
    <name>frmMilage</name>
    <message>
        <source>Mileage</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Please enter the number of miles.</source>
        <translation>Bitte die Anzahl der Meilen eingeben.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Change To Default</source>
        <translation>Als Standard setzen</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>The mileage entry was not stored.

%1</source>
        <translation>Die Fahrt wurde nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>Please enter a brief description.</source>
        <translation>Bitte eine kurze Beschreibung eingeben.</translation>
    </message>
</context>
<context>
    <name>frmMonth</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Select Month</source>
        <translation>Zeitraum wählen</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>1st Quarter</source>
        <translation>1. Quartal</translation>
    </message>
    <message>
        <source>2nd Quarter</source>
        <translation>2. Quartal</translation>
    </message>
    <message>
        <source>3rd Quarter</source>
        <translation>3. Quartal</translation>
    </message>
    <message>
        <source>4th Quarter</source>
        <translation>4. Quartal</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Bi-Annually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Jan - June</source>
        <translation>Jan. - Juni</translation>
    </message>
    <message>
        <source>July - Dec</source>
        <translation>Juli - Dez.</translation>
    </message>
</context>
</TS>
