<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmountReader</name>
    <message>
        <source>&quot;%1&quot; is not an amount.</source>
        <translation>„%1“ ist kein Betrag.</translation>
    </message>
    <message>
        <source>the amount is empty.</source>
        <translation>der Betrag ist leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than any amount Quillmark keeps.</source>
        <translation>„%1“ ist größer als jeder Betrag, den Quillmark führt.</translation>
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The copy already at %1 was being written when its writer stopped, and it cannot be made whole, so nothing was copied over it.

%2</source>
        <translation>Die Kopie unter %1 wurde gerade geschrieben, als ihr Schreiber anhielt, und sie lässt sich nicht wieder vollständig machen; darum wurde nichts über sie kopiert.

%2</translation>
    </message>
</context>
<context>
    <name>BookLocation</name>
    <message>
        <source>%1 on %2:%3</source>
        <extracomment>A server book: its database, the server&apos;s name and its port.</extracomment>
        <translation>%1 auf %2:%3</translation>
    </message>
</context>
<context>
    <name>BookOwner</name>
    <message>
        <source>%1 is shared as an older version of Quillmark set it up: the workstations&apos; users are members of %2, the role that owns the book, and so could change its rules. Quillmark uses it again once the server keeps them apart. The server&apos;s administrator runs:

sudo -u postgres createuser --no-login %3
sudo -u postgres createuser --pwprompt --role %3 keeper
sudo -u postgres psql -d %4 -c &apos;REASSIGN OWNED BY %2 TO %3&apos; -c &apos;ALTER ROLE %2 NOLOGIN&apos; -c &apos;REVOKE ALL ON DATABASE %4 FROM PUBLIC&apos; -c &apos;GRANT CONNECT ON DATABASE %4 TO %2&apos;

and then opens the book once as keeper (Maintenance, Book Location...).</source>
        <translation>%1 wird so geteilt, wie eine ältere Version von Quillmark es einrichtete: die Benutzer der Arbeitsplätze sind Mitglieder von %2, der Rolle, der das Buch gehört, und könnten so seine Regeln ändern. Quillmark benutzt es wieder, sobald der Server sie trennt. Der Verwalter des Servers führt aus:

sudo -u postgres createuser --no-login %3
sudo -u postgres createuser --pwprompt --role %3 keeper
sudo -u postgres psql -d %4 -c &apos;REASSIGN OWNED BY %2 TO %3&apos; -c &apos;ALTER ROLE %2 NOLOGIN&apos; -c &apos;REVOKE ALL ON DATABASE %4 FROM PUBLIC&apos; -c &apos;GRANT CONNECT ON DATABASE %4 TO %2&apos;

und öffnet das Buch danach einmal als keeper (Verwaltung, Ort des Buchs...).</translation>
    </message>
    <message>
        <source>No role of the workstations is granted the database of %1 by itself, so Quillmark cannot tell whom to give the book&apos;s rights. The server&apos;s administrator grants it to the workstations&apos; role (shop here) alone:

sudo -u postgres psql -d %2 -c &apos;REVOKE ALL ON DATABASE %2 FROM PUBLIC&apos; -c &apos;GRANT CONNECT ON DATABASE %2 TO shop&apos;

and then the keeper opens the book once.</source>
        <translation>Keiner Rolle der Arbeitsplätze ist die Datenbank von %1 eigens gewährt, so dass Quillmark nicht weiß, wem es die Rechte am Buch geben soll. Der Verwalter des Servers gewährt sie allein der Rolle der Arbeitsplätze (hier shop):

sudo -u postgres psql -d %2 -c &apos;REVOKE ALL ON DATABASE %2 FROM PUBLIC&apos; -c &apos;GRANT CONNECT ON DATABASE %2 TO shop&apos;

und danach öffnet der Buchhüter das Buch einmal.</translation>
    </message>
    <message>
        <source>The workstations&apos; role %1 is a member of %2, which owns %3, so its users could change the book&apos;s rules. The server&apos;s administrator runs:

sudo -u postgres psql -c &apos;REVOKE %2 FROM %1&apos;</source>
        <translation>Die Rolle der Arbeitsplätze %1 ist Mitglied von %2, der %3 gehört, so dass ihre Benutzer die Regeln des Buchs ändern könnten. Der Verwalter des Servers führt aus:

sudo -u postgres psql -c &apos;REVOKE %2 FROM %1&apos;</translation>
    </message>
    <message>
        <source>%1, which owns %2, can log in, and whoever does could change the book&apos;s rules. The server&apos;s administrator runs:

sudo -u postgres psql -c &apos;ALTER ROLE %1 NOLOGIN&apos;</source>
        <translation>%1, der %2 gehört, kann sich anmelden, und wer es tut, könnte die Regeln des Buchs ändern. Der Verwalter des Servers führt aus:

sudo -u postgres psql -c &apos;ALTER ROLE %1 NOLOGIN&apos;</translation>
    </message>
    <message>
        <source>%1 is made, and brought up to a new version of Quillmark, by a user who may act as the database&apos;s owner, %2; the workstations&apos; users may not. Open it once as that user, the keeper (Maintenance, Book Location...), and the workstations use it from then on.</source>
        <translation>%1 wird von einem Benutzer angelegt und auf eine neue Version von Quillmark gebracht, der als Eigentümer der Datenbank, %2, handeln darf; die Benutzer der Arbeitsplätze dürfen es nicht. Öffnen Sie es einmal als dieser Benutzer, der Buchhüter (Verwaltung, Ort des Buchs...), dann benutzen es die Arbeitsplätze von da an.</translation>
    </message>
</context>
<context>
    <name>CategoryDelegate</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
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
    <name>ChangeHistoryText</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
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
        <source>Income</source>
        <translation>Einnahme</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Taxed</source>
        <translation>Steuerpflichtig</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>Befreit</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Don&apos;t show this message</source>
        <translation>Nicht mehr zeigen</translation>
    </message>
    <message>
        <source>With tax</source>
        <translation>Mit Steuer</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Half-yearly</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Closed up to</source>
        <translation>Abgeschlossen bis</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>editing grid</source>
        <translation>Bearbeitungstabelle</translation>
    </message>
    <message>
        <source>import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>purge</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>Rücksichern</translation>
    </message>
    <message>
        <source>book moved</source>
        <translation>Buch verlegt</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>close period</source>
        <translation>Zeitraum abschließen</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>income list</source>
        <translation>Einnahmenliste</translation>
    </message>
    <message>
        <source>expense list</source>
        <translation>Ausgabenliste</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>Abschlussdatum</translation>
    </message>
    <message>
        <source>the whole book</source>
        <translation>das ganze Buch</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>purged</source>
        <translation>Jahr gelöscht</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archiviert</translation>
    </message>
    <message>
        <source>unarchived</source>
        <translation>zurückgeholt</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>rückgesichert</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>verlegt</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>receipt</source>
        <translation>Beleg</translation>
    </message>
</context>
<context>
    <name>ChangeTrail</name>
    <message>
        <source>The book refuses the change: it touches transactions dated in a closed period, which can no longer be recorded, changed or deleted.</source>
        <translation>Das Buch lehnt die Änderung ab: sie betrifft Buchungen in einem abgeschlossenen Zeitraum, die nicht mehr erfasst, geändert oder gelöscht werden können.</translation>
    </message>
    <message>
        <source>A closed period is reopened only with a reason.</source>
        <translation>Ein abgeschlossener Zeitraum wird nur mit einem Grund wieder geöffnet.</translation>
    </message>
    <message>
        <source>The change history and the closing date are kept as they are: no line of the history can be changed or deleted.</source>
        <translation>Der Änderungsverlauf und das Abschlussdatum bleiben, wie sie sind: keine Zeile des Verlaufs kann geändert oder gelöscht werden.</translation>
    </message>
    <message>
        <source>The book takes no receipt this large: a receipt may have at most %1 MB (or less where the server book sets a smaller limit).</source>
        <translation>Das Buch nimmt keinen so großen Beleg: Ein Beleg darf höchstens %1 MB haben (oder weniger, wo das Serverbuch eine kleinere Grenze setzt).</translation>
    </message>
    <message>
        <source>The transaction of the receipt is no longer in the book: it was deleted elsewhere.</source>
        <translation>Die Buchung des Belegs ist nicht mehr im Buch: Sie wurde anderswo gelöscht.</translation>
    </message>
    <message>
        <source>A receipt is kept as it was attached: it can be removed, never changed.</source>
        <translation>Ein Beleg bleibt, wie er angehängt wurde: er kann entfernt, nie geändert werden.</translation>
    </message>
</context>
<context>
    <name>ClosingStore</name>
    <message>
        <source>Transactions dated up to %1 can no longer be recorded, changed or deleted.</source>
        <translation>Buchungen bis zum %1 können nicht mehr erfasst, geändert oder gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>CsvStatement</name>
    <message>
        <source>The file has no UTF-16 byte order mark; choose another encoding.</source>
        <translation>Die Datei hat keine UTF-16-Bytereihenfolgemarke; wählen Sie eine andere Kodierung.</translation>
    </message>
    <message>
        <source>The file is not written in %1; choose another encoding.</source>
        <translation>Die Datei ist nicht in %1 geschrieben; wählen Sie eine andere Kodierung.</translation>
    </message>
    <message>
        <source>Line %1 of the file cannot be read: %2</source>
        <translation>Zeile %1 der Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file holds no lines to import.</source>
        <translation>Die Datei enthält keine Zeilen zum Importieren.</translation>
    </message>
    <message>
        <source>a field is longer than any statement writes.</source>
        <translation>ein Feld ist länger als in jedem Kontoauszug.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; says neither money out nor money in.</source>
        <translation>„%1“ sagt weder Abgang noch Zugang.</translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n values, more than any statement.</source>
        <translation>
            <numerusform>die Datei enthält mehr als %n Wert, mehr als jeder Kontoauszug.</numerusform>
            <numerusform>die Datei enthält mehr als %n Werte, mehr als jeder Kontoauszug.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has more than %n columns, more than any statement.</source>
        <translation>
            <numerusform>sie hat mehr als %n Spalte, mehr als jeder Kontoauszug.</numerusform>
            <numerusform>sie hat mehr als %n Spalten, mehr als jeder Kontoauszug.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n lines, more than any statement.</source>
        <translation>
            <numerusform>die Datei enthält mehr als %n Zeile, mehr als jeder Kontoauszug.</numerusform>
            <numerusform>die Datei enthält mehr als %n Zeilen, mehr als jeder Kontoauszug.</numerusform>
        </translation>
    </message>
    <message>
        <source>The date is missing.</source>
        <translation>Das Datum fehlt.</translation>
    </message>
    <message>
        <source>Nothing says money out or in.</source>
        <translation>Nichts sagt Abgang oder Zugang.</translation>
    </message>
    <message>
        <source>a row of type %1; the bank&apos;s transactions are of type %2</source>
        <translation>eine Zeile der Art %1; die Buchungen der Bank haben die Art %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>a balance or total, not a transaction</source>
        <translation>ein Saldo oder eine Summe, keine Buchung</translation>
    </message>
    <message>
        <source>No line of the file can be read as the columns are chosen. %1</source>
        <translation>Keine Zeile der Datei lässt sich mit den gewählten Spalten lesen. %1</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is in use by another program. Please try again.</source>
        <translation>„%1“ wird von einem anderen Programm benutzt. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Cannot update &apos;%1&apos;: its folder %2 cannot be written to, and Quillmark needs to keep a journal file there while it writes.</source>
        <translation>„%1“ kann nicht geändert werden: In seinen Ordner %2 kann nicht geschrieben werden, und Quillmark muss dort beim Schreiben eine Journaldatei anlegen.</translation>
    </message>
    <message>
        <source>Cannot update &apos;%1&apos;: the file is read-only.</source>
        <translation>„%1“ kann nicht geändert werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged: %2.</source>
        <translation>„%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>There is not enough space on the disk for &apos;%1&apos;.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz für „%1“.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The field is too small to accept the amount of data you attempted to add.</source>
        <translation>Das Feld ist zu klein für die Datenmenge, die Sie eingeben wollten.</translation>
    </message>
    <message>
        <source>The value is not allowed in this field (%1).</source>
        <translation>Der Wert ist in diesem Feld nicht zulässig (%1).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Quillmark database file.</source>
        <translation>„%1“ ist keine Quillmark-Datenbankdatei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server book&apos;s location that Quillmark can read.</source>
        <translation>„%1“ ist kein Ort eines Server-Buchs, den Quillmark lesen kann.</translation>
    </message>
    <message>
        <source>The database %1 holds other tables than a Quillmark book&apos;s.</source>
        <translation>Die Datenbank %1 enthält andere Tabellen als die eines Quillmark-Buchs.</translation>
    </message>
    <message>
        <source>The server has no database for %1.</source>
        <translation>Auf dem Server gibt es keine Datenbank für %1.</translation>
    </message>
    <message>
        <source>The server refused the user name or password for %1: %2</source>
        <translation>Der Server hat Benutzername oder Passwort für %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>The server&apos;s user has no right to do this in %1: %2</source>
        <translation>Der Benutzer hat auf dem Server kein Recht dazu in %1: %2</translation>
    </message>
    <message>
        <source>The server has no space left for %1.</source>
        <translation>Der Server hat keinen Platz mehr für %1.</translation>
    </message>
    <message>
        <source>The server of %1 cannot be reached: %2</source>
        <translation>Der Server von %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was being written when its writer stopped. The journal beside it (%2) must be played back before it can be read, which needs the file and its folder to be writable. Open it once with Quillmark where it was written, or choose another copy.</source>
        <translation>&apos;%1&apos; wurde gerade geschrieben, als sein Schreiber anhielt. Das Journal daneben (%2) muss erst zurückgespielt werden, bevor die Datei gelesen werden kann; dazu müssen die Datei und ihr Ordner beschreibbar sein. Öffnen Sie sie einmal mit Quillmark dort, wo sie geschrieben wurde, oder wählen Sie eine andere Kopie.</translation>
    </message>
    <message>
        <source>The server of %1 cannot take a value this large: %2</source>
        <translation>Der Server von %1 kann keinen so großen Wert aufnehmen: %2</translation>
    </message>
</context>
<context>
    <name>DatabaseCheck</name>
    <message>
        <source>&apos;%1&apos; is damaged: %2</source>
        <translation>„%1“ ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The copy holds parts that are not a Quillmark book&apos;s as this version writes it (%1): another program may have added or changed them, and they would change what is stored.</source>
        <translation>Die Kopie enthält Teile, die ein Quillmark-Buch in dieser Version nicht hat (%1): ein anderes Programm hat sie vielleicht hinzugefügt oder geändert, und sie würden ändern, was gespeichert wird.</translation>
    </message>
    <message>
        <source>The copy lacks parts of a Quillmark book (%1), without which its totals would go wrong.</source>
        <translation>Der Kopie fehlen Teile eines Quillmark-Buchs (%1), ohne die ihre Summen falsch würden.</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Quillmark database file.</source>
        <translation>„%1“ ist keine Quillmark-Datenbankdatei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was made by a newer version of Quillmark.</source>
        <translation>„%1“ wurde von einer neueren Version von Quillmark angelegt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged: its header is not valid.</source>
        <translation>„%1“ ist beschädigt: Der Dateikopf ist ungültig.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged: the file is shorter than its contents.</source>
        <translation>„%1“ ist beschädigt: Die Datei ist kürzer als ihr Inhalt.</translation>
    </message>
</context>
<context>
    <name>DateReader</name>
    <message>
        <source>&quot;%1&quot; is not a date written as %2.</source>
        <translation>„%1“ ist kein Datum in der Form %2.</translation>
    </message>
</context>
<context>
    <name>DeliveredDatabase</name>
    <message>
        <source>The new book %1 could not be made: %2</source>
        <translation>Das neue Buch %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The starting categories could not be stored in the book: %1</source>
        <translation>Die Anfangskategorien konnten nicht im Buch gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The file %1 already exists.</source>
        <translation>Die Datei %1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>DisplayFormat</name>
    <message>
        <source>the format %1 has a quote that is not closed</source>
        <translation>im Format %1 ist ein Anführungszeichen nicht geschlossen</translation>
    </message>
    <message>
        <source>the format %1 has more than two sections</source>
        <translation>das Format %1 hat mehr als zwei Abschnitte</translation>
    </message>
    <message>
        <source>the format %1 has no digit places</source>
        <translation>das Format %1 hat keine Ziffernstellen</translation>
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
    <message>
        <source>the 1 transaction imported from %1</source>
        <translation>die 1 aus %1 importierte Buchung</translation>
    </message>
    <message>
        <source>the %1 transactions imported from %2</source>
        <translation>die %1 aus %2 importierten Buchungen</translation>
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
    <name>FileDialogs</name>
    <message>
        <source>The folder %1 cannot be made: its disk may be full or read only, or you may not write where it would be.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: Sein Datenträger ist vielleicht voll oder schreibgeschützt, oder Sie dürfen dort nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>FormulaCompiler</name>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 bis %2 %3</translation>
    </message>
    <message>
        <source>a field name is not closed with }</source>
        <translation>ein Feldname ist nicht mit } geschlossen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not part of the formula language</source>
        <translation>„%1“ gehört nicht zur Formelsprache</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot;</source>
        <translation>unerwartetes „%1“</translation>
    </message>
    <message>
        <source>the formula does not say which rows to select</source>
        <translation>die Formel sagt nicht, welche Zeilen gewählt werden</translation>
    </message>
    <message>
        <source>the formula is nested too deeply</source>
        <translation>die Formel ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>&quot;or&quot; joins two conditions</source>
        <translation>„or“ verbindet zwei Bedingungen</translation>
    </message>
    <message>
        <source>&quot;and&quot; joins two conditions</source>
        <translation>„and“ verbindet zwei Bedingungen</translation>
    </message>
    <message>
        <source>&quot;not&quot; needs a condition</source>
        <translation>„not“ braucht eine Bedingung</translation>
    </message>
    <message>
        <source>&quot;in&quot; needs &quot;to&quot;</source>
        <translation>„in“ braucht „to“</translation>
    </message>
    <message>
        <source>&quot;in ... to&quot; compares values of one kind</source>
        <translation>„in ... to“ vergleicht Werte einer Art</translation>
    </message>
    <message>
        <source>&quot;%1&quot; compares values of one kind</source>
        <translation>„%1“ vergleicht Werte einer Art</translation>
    </message>
    <message>
        <source>Yes/No values are compared with = or &lt;&gt;</source>
        <translation>Ja/Nein-Werte werden mit = oder &lt;&gt; verglichen</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <translation>die Zahl %1 ist zu groß</translation>
    </message>
    <message>
        <source>a ( is not closed</source>
        <translation>eine ( ist nicht geschlossen</translation>
    </message>
    <message>
        <source>the formula ends too soon</source>
        <translation>die Formel endet zu früh</translation>
    </message>
    <message>
        <source>%1 needs ( )</source>
        <translation>%1 braucht ( )</translation>
    </message>
    <message>
        <source>%1 needs a date</source>
        <translation>%1 braucht ein Datum</translation>
    </message>
    <message>
        <source>{%1} is not a field this report can select on</source>
        <translation>{%1} ist kein Feld, nach dem dieser Bericht wählen kann</translation>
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
        <translation>b&amp;is:</translation>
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
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date; type it as %2.</source>
        <translation>„%1“ ist kein Datum; bitte als %2 eingeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount; type it as %2.</source>
        <translation>„%1“ ist kein Betrag; bitte als %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>GridModel</name>
    <message>
        <source>&quot;%1&quot; is not in the income list. Choose a category from the list; new ones are added under Maintenance, Edit Income List.</source>
        <translation>„%1“ steht nicht in der Einnahmenliste. Wählen Sie eine Kategorie aus der Liste; neue werden unter Verwaltung, Einnahmenliste bearbeiten hinzugefügt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the expense list. Choose a category from the list; new ones are added under Maintenance, Edit Expense List.</source>
        <translation>„%1“ steht nicht in der Ausgabenliste. Wählen Sie eine Kategorie aus der Liste; neue werden unter Verwaltung, Ausgabenliste bearbeiten hinzugefügt.</translation>
    </message>
    <message>
        <source>This transaction was changed or removed elsewhere; the list is read again.</source>
        <translation>Diese Buchung wurde anderswo geändert oder entfernt; die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>This name was changed or removed elsewhere; the list is read again.</source>
        <translation>Dieser Name wurde anderswo geändert oder entfernt; die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than any figure Quillmark keeps (at most %2).</source>
        <translation>„%1“ ist größer als jede Zahl, die Quillmark führt (höchstens %2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number.</source>
        <translation>„%1“ muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>
The row keeps its old value.</source>
        <translation>
Die Zeile behält ihren alten Wert.</translation>
    </message>
    <message>
        <source>The change was not stored.

%1</source>
        <translation>Die Änderung wurde nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>The row was not deleted.

%1</source>
        <translation>Die Zeile wurde nicht gelöscht.

%1</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is too long: it can hold at most %n characters.</source>
        <translation>
            <numerusform>„%1“ ist zu lang: es fasst höchstens %n Zeichen.</numerusform>
            <numerusform>„%1“ ist zu lang: es fasst höchstens %n Zeichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n receipts: double-click to see them</source>
        <translation>
            <numerusform>%n Beleg: Doppelklick zeigt ihn</numerusform>
            <numerusform>%n Belege: Doppelklick zeigt sie</numerusform>
        </translation>
    </message>
    <message>
        <source>No receipt: double-click to attach one, or drop a file here</source>
        <translation>Kein Beleg: Doppelklick hängt einen an, oder eine Datei hierher ziehen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a real date, for example %2.</source>
        <translation>„%1“ muss ein gültiges Datum sein, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>An income is above zero; a refund or a cost is recorded as an expense.</source>
        <translation>Eine Einnahme ist größer als null; eine Erstattung oder Kosten werden als Ausgabe gebucht.</translation>
    </message>
</context>
<context>
    <name>GridView</name>
    <message>
        <source>Delete the selected row?  This cannot be undone.</source>
        <translation>Die gewählte Zeile löschen?  Das kann nicht rückgängig gemacht werden.</translation>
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
        <source>The rows could not be read.

%1</source>
        <translation>Die Zeilen konnten nicht gelesen werden.

%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows, total %1</source>
        <translation>
            <numerusform>%Ln Zeile, Summe %1</numerusform>
            <numerusform>%Ln Zeilen, Summe %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln changes</source>
        <translation>
            <numerusform>%Ln Änderung</numerusform>
            <numerusform>%Ln Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>the amount %1 is now %2</source>
        <translation>der Betrag %1 ist jetzt %2</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Belege</translation>
    </message>
</context>
<context>
    <name>HelpCollection</name>
    <message>
        <source>The file %1 is missing.</source>
        <translation>Die Datei %1 fehlt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 names no help pages.</source>
        <translation>%1 nennt keine Hilfeseiten.</translation>
    </message>
    <message>
        <source>%1 has no first page.</source>
        <translation>%1 hat keine erste Seite.</translation>
    </message>
    <message>
        <source>The contents of %1 are damaged.</source>
        <translation>Das Inhaltsverzeichnis von %1 ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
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
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Ein Stichwort eingeben</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>No topic holds these words.</source>
        <translation>Kein Thema enthält diese Wörter.</translation>
    </message>
    <message>
        <source>Topics found: %1</source>
        <translation>Gefundene Themen: %1</translation>
    </message>
</context>
<context>
    <name>ImportBook</name>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Nothing was imported: line %1 of the file has no category.</source>
        <translation>Nichts wurde importiert: Zeile %1 der Datei hat keine Kategorie.</translation>
    </message>
    <message>
        <source>Nothing was imported: the book did not accept line %1 of the file (%2, &quot;%3&quot;, %4).</source>
        <translation>Nichts wurde importiert: Das Buch hat Zeile %1 der Datei nicht angenommen (%2, „%3“, %4).</translation>
    </message>
</context>
<context>
    <name>ImportReviewModel</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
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
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>already in the book</source>
        <translation>schon im Buch</translation>
    </message>
    <message>
        <source>twice in this file</source>
        <translation>doppelt in dieser Datei</translation>
    </message>
    <message>
        <source>imported before</source>
        <translation>schon einmal importiert</translation>
    </message>
    <message>
        <source>an amount of nothing</source>
        <translation>ein Betrag von null</translation>
    </message>
    <message>
        <source>description cut</source>
        <translation>Beschreibung gekürzt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the income list.</source>
        <translation>„%1“ steht nicht in der Einnahmenliste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the expense list.</source>
        <translation>„%1“ steht nicht in der Ausgabenliste.</translation>
    </message>
    <message>
        <source>Taxed</source>
        <translation>Mit USt</translation>
    </message>
    <message>
        <source>Exempt: %1</source>
        <translation>Steuerfrei: %1</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>USt</translation>
    </message>
    <message>
        <source>matches %1 %2 %3 in the book</source>
        <translation>passt zu %1 %2 %3 im Buch</translation>
    </message>
    <message>
        <source>the same bank id earlier in this file</source>
        <translation>dieselbe Bank-ID weiter oben in der Datei</translation>
    </message>
    <message>
        <source>the account&apos;s opening balance</source>
        <translation>Anfangssaldo des Kontos</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>keine Beschreibung</translation>
    </message>
    <message>
        <source>a description without words</source>
        <translation>eine Beschreibung ohne Wörter</translation>
    </message>
    <message>
        <source>dated in the closed period (up to %1)</source>
        <translation>im abgeschlossenen Zeitraum (bis %1)</translation>
    </message>
</context>
<context>
    <name>IncomeRows</name>
    <message>
        <source>The rows just stored could not be read.</source>
        <translation>Die soeben gespeicherten Zeilen konnten nicht gelesen werden.</translation>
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
    <message>
        <source>Take back %1?</source>
        <translation>Zurücknehmen: %1?</translation>
    </message>
    <message>
        <source>Taken back: %1</source>
        <translation>Zurückgenommen: %1</translation>
    </message>
    <message>
        <source>Some of %1 were changed or removed since they were imported, so none is taken back. You can correct them under Edit, Edit Transactions.</source>
        <translation>Von %1 wurden seit dem Import einige geändert oder gelöscht; darum wird keine zurückgenommen. Sie können sie unter Bearbeiten, Buchungen bearbeiten korrigieren.</translation>
    </message>
    <message>
        <source>Attach receipt...</source>
        <translation>Beleg anhängen...</translation>
    </message>
    <message>
        <source>Keeps a receipt (PDF, JPEG or PNG) with the transaction just stored (Ctrl+R).</source>
        <translation>Bewahrt einen Beleg (PDF, JPEG oder PNG) bei der eben gespeicherten Buchung auf (Strg+R).</translation>
    </message>
    <message>
        <source>Receipt kept with the %1</source>
        <translation>Beleg aufbewahrt bei: %1</translation>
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
        <translation>&amp;Rücksichern</translation>
    </message>
    <message>
        <source>&amp;Change Tax Option</source>
        <translation>S&amp;teueroption ändern</translation>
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
    <message>
        <source>Book &amp;Location...</source>
        <translation>&amp;Ort des Buchs...</translation>
    </message>
    <message>
        <source>Change &amp;History</source>
        <translation>Änderungs&amp;verlauf</translation>
    </message>
    <message>
        <source>&amp;Close Period...</source>
        <translation>Zeitraum ab&amp;schließen...</translation>
    </message>
    <message>
        <source>&amp;Year-End Package...</source>
        <translation>&amp;Jahrespaket...</translation>
    </message>
</context>
<context>
    <name>OfxReader</name>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not an OFX or QFX statement.</source>
        <translation>Die Datei %1 ist kein OFX- oder QFX-Kontoauszug.</translation>
    </message>
    <message>
        <source>The file %1 is not a statement libofx can read.</source>
        <translation>Die Datei %1 ist kein Kontoauszug, den libofx lesen kann.</translation>
    </message>
    <message>
        <source>The statement %1 holds no transactions.</source>
        <translation>Der Kontoauszug %1 enthält keine Buchungen.</translation>
    </message>
    <message>
        <source>Line %1 of the file cannot be read: the transaction has no date it was posted (DTPOSTED%2).</source>
        <translation>Zeile %1 der Datei kann nicht gelesen werden: Die Buchung hat kein Buchungsdatum (DTPOSTED%2).</translation>
    </message>
    <message>
        <source>Line %1 of the file cannot be read: the transaction has no amount (TRNAMT).</source>
        <translation>Zeile %1 der Datei kann nicht gelesen werden: Die Buchung hat keinen Betrag (TRNAMT).</translation>
    </message>
    <message>
        <source>the amount is larger than any Quillmark keeps</source>
        <translation>der Betrag ist größer als jeder, den Quillmark führt</translation>
    </message>
    <message>
        <source>This is an investment account&apos;s statement. Quillmark imports the statements of bank and credit card accounts.</source>
        <translation>Dies ist der Auszug eines Depots. Quillmark importiert die Auszüge von Bank- und Kreditkartenkonten.</translation>
    </message>
</context>
<context>
    <name>OfxScan</name>
    <message>
        <source>Line %1 of the file cannot be read: %2</source>
        <translation>Zeile %1 der Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>a value is longer than any statement writes.</source>
        <translation>ein Wert ist länger als in jedem Kontoauszug.</translation>
    </message>
    <message>
        <source>the file is nested more than %1 deep, deeper than any statement.</source>
        <translation>die Datei ist mehr als %1 Ebenen tief verschachtelt, tiefer als jeder Kontoauszug.</translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n transactions, more than any statement.</source>
        <translation>
            <numerusform>die Datei enthält mehr als %n Buchung, mehr als jeder Kontoauszug.</numerusform>
            <numerusform>die Datei enthält mehr als %n Buchungen, mehr als jeder Kontoauszug.</numerusform>
        </translation>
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
    <name>OptionsStore</name>
    <message>
        <source>No current record.</source>
        <translation>Kein aktueller Datensatz.</translation>
    </message>
</context>
<context>
    <name>ProgramHomes</name>
    <message>
        <source>The folder for your books, %1, cannot be created.</source>
        <translation>Der Ordner für Ihre Bücher, %1, kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder for your books, %1, cannot be written to.</source>
        <translation>In den Ordner für Ihre Bücher, %1, kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The starting book %1 cannot be copied to %2.</source>
        <translation>Das Startbuch %1 kann nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>The settings could not be written to %1: the disk may be full, or the file or its folder cannot be written to.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden: Der Datenträger ist vielleicht voll, oder die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QifReader</name>
    <message>
        <source>&quot;%1&quot; is not a bank or cash section.</source>
        <translation>„%1“ ist kein Bank- oder Kassenabschnitt.</translation>
    </message>
    <message>
        <source>the file does not begin with !Type:Bank or !Type:Cash, so it is not a QIF bank statement.</source>
        <translation>die Datei beginnt nicht mit !Type:Bank oder !Type:Cash und ist daher kein QIF-Kontoauszug.</translation>
    </message>
    <message>
        <source>the entry has no date (D).</source>
        <translation>der Eintrag hat kein Datum (D).</translation>
    </message>
    <message>
        <source>the entry has no amount (T).</source>
        <translation>der Eintrag hat keinen Betrag (T).</translation>
    </message>
    <message>
        <source>the last entry does not end with &quot;^&quot;.</source>
        <translation>der letzte Eintrag endet nicht mit „^“.</translation>
    </message>
    <message>
        <source>The file holds no entries.</source>
        <translation>Die Datei enthält keine Einträge.</translation>
    </message>
    <message>
        <source>Line %1 of the file cannot be read: %2</source>
        <translation>Zeile %1 der Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>This is an investment account&apos;s statement (line %1 says %2). Quillmark imports the statements of bank, cash and credit card accounts.</source>
        <translation>Dies ist der Auszug eines Depots (Zeile %1 sagt %2). Quillmark importiert die Auszüge von Bank-, Bargeld- und Kreditkartenkonten.</translation>
    </message>
    <message>
        <source>the line is longer than any statement writes.</source>
        <translation>die Zeile ist länger als in jedem Kontoauszug.</translation>
    </message>
    <message>
        <source>the entry does not end with &quot;^&quot;.</source>
        <translation>der Eintrag endet nicht mit „^“.</translation>
    </message>
    <message numerus="yes">
        <source>the file holds more than %n entries, more than any statement.</source>
        <translation>
            <numerusform>die Datei enthält mehr als %n Eintrag, mehr als jeder Kontoauszug.</numerusform>
            <numerusform>die Datei enthält mehr als %n Einträge, mehr als jeder Kontoauszug.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReceiptAttaching</name>
    <message>
        <source>Attach Receipt</source>
        <translation>Beleg anhängen</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files were attached; these were not:</source>
        <translation>
            <numerusform>%n der Dateien wurde angehängt, diese nicht:</numerusform>
            <numerusform>%n der Dateien wurden angehängt, diese nicht:</numerusform>
        </translation>
    </message>
    <message>
        <source>The receipt was not attached:</source>
        <translation>Der Beleg wurde nicht angehängt:</translation>
    </message>
    <message>
        <source>None of the files was attached:</source>
        <translation>Keine der Dateien wurde angehängt:</translation>
    </message>
</context>
<context>
    <name>ReceiptFile</name>
    <message>
        <source>Receipts (*.pdf *.jpg *.jpeg *.png)</source>
        <translation>Belege (*.pdf *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>%1 is not a PDF, JPEG or PNG file; only those are kept as receipts.</source>
        <translation>%1 ist keine PDF-, JPEG- oder PNG-Datei; nur solche werden als Belege aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 ist keine Datei, die gelesen werden kann.</translation>
    </message>
    <message>
        <source>%1 is %2; a receipt may have at most %3.</source>
        <translation>%1 hat %2; ein Beleg darf höchstens %3 haben.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is larger than %2, the most a receipt may have.</source>
        <translation>%1 ist größer als %2, das Höchste, was ein Beleg haben darf.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is not what its name says: it does not hold a %2 file.</source>
        <translation>%1 ist nicht, was sein Name sagt: Die Datei ist keine %2-Datei.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes; a receipt may have at most %3 bytes.</source>
        <translation>%1 hat %2 Bytes; ein Beleg darf höchstens %3 Bytes haben.</translation>
    </message>
</context>
<context>
    <name>ReceiptPages</name>
    <message numerus="yes">
        <source>it is too large to show (a page takes longer than %n seconds to draw).</source>
        <translation>
            <numerusform>er ist zu groß, um ihn zu zeigen (eine Seite braucht länger als %n Sekunde zum Zeichnen).</numerusform>
            <numerusform>er ist zu groß, um ihn zu zeigen (eine Seite braucht länger als %n Sekunden zum Zeichnen).</numerusform>
        </translation>
    </message>
    <message>
        <source>the program that draws PDF receipts could not be started.</source>
        <translation>das Programm, das PDF-Belege zeichnet, ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>it is too large to show (its pages are larger than any receipt&apos;s).</source>
        <translation>er ist zu groß, um ihn zu zeigen (seine Seiten sind größer als die jedes Belegs).</translation>
    </message>
    <message>
        <source>the PDF is damaged or incomplete.</source>
        <translation>das PDF ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>it is too large to show (drawing it takes more memory than any receipt).</source>
        <translation>er ist zu groß, um ihn zu zeigen (ihn zu zeichnen braucht mehr Speicher als jeder Beleg).</translation>
    </message>
</context>
<context>
    <name>ReceiptStore</name>
    <message>
        <source>%1 is attached to this transaction already.</source>
        <translation>%1 ist dieser Buchung schon angehängt.</translation>
    </message>
    <message>
        <source>The receipt is no longer in the book: it was removed elsewhere.</source>
        <translation>Der Beleg ist nicht mehr im Buch: Er wurde anderswo entfernt.</translation>
    </message>
    <message>
        <source>The receipt&apos;s bytes no longer match the checksum kept when it was attached: it was changed outside Quillmark, and is not shown or saved.</source>
        <translation>Die Bytes des Belegs passen nicht mehr zu der Prüfsumme, die beim Anhängen festgehalten wurde: er wurde außerhalb von Quillmark geändert und wird weder gezeigt noch gespeichert.</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Expenses and mileage</source>
        <translation>Ausgaben und Fahrten</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>The report could not read its rows.

%1</source>
        <translation>Der Bericht konnte seine Zeilen nicht lesen.

%1</translation>
    </message>
    <message>
        <source>All others</source>
        <translation>Alle übrigen</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Fahrten</translation>
    </message>
</context>
<context>
    <name>ReportComponent</name>
    <message>
        <source>No report template was named.</source>
        <translation>Es wurde keine Berichtsvorlage genannt.</translation>
    </message>
    <message>
        <source>Quillmark Reports</source>
        <translation>Quillmark-Berichte</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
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
    <message>
        <source>The selection formula was refused: %1.

%2</source>
        <translation>Die Auswahlformel wurde abgelehnt: %1.

%2</translation>
    </message>
    <message>
        <source>The report could not read the data.

%1</source>
        <translation>Der Bericht konnte die Daten nicht lesen.

%1</translation>
    </message>
    <message>
        <source>The report template names the table %1, which the data does not have.</source>
        <translation>Die Berichtsvorlage nennt die Tabelle %1, die es in den Daten nicht gibt.</translation>
    </message>
    <message>
        <source>The report template is not valid: it selects on the field %1, which the table %2 does not have.</source>
        <translation>Die Berichtsvorlage ist ungültig: Sie wählt nach dem Feld %1, das die Tabelle %2 nicht hat.</translation>
    </message>
    <message>
        <source>The report template is not valid: it names the field %1, which the table %2 does not have.</source>
        <translation>Die Berichtsvorlage ist ungültig: Sie nennt das Feld %1, das die Tabelle %2 nicht hat.</translation>
    </message>
    <message>
        <source>The report template&apos;s condition &quot;%1&quot; is not valid: %2.</source>
        <translation>Die Bedingung „%1“ der Berichtsvorlage ist ungültig: %2.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Summe %1</translation>
    </message>
    <message>
        <source>The report could not read its rows: %1</source>
        <translation>Der Bericht konnte seine Zeilen nicht lesen: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Chart %1: %2</source>
        <translation>Diagramm %1: %2</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Posten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message numerus="yes">
        <source>a sheet holds at most %n rows</source>
        <translation>
            <numerusform>ein Tabellenblatt fasst höchstens %n Zeile</numerusform>
            <numerusform>ein Tabellenblatt fasst höchstens %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>the workbook could not be started</source>
        <translation>die Arbeitsmappe konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the sheet %1 could not be added</source>
        <translation>das Tabellenblatt %1 konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>the disk may be full</source>
        <translation>der Datenträger ist vielleicht voll</translation>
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
        <translation>Als &amp;PDF speichern...</translation>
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
    <message>
        <source>Export &amp;Spreadsheet (.xlsx)...</source>
        <translation>Als &amp;Tabelle exportieren (.xlsx)...</translation>
    </message>
    <message>
        <source>Export Spreadsheet</source>
        <translation>Als Tabelle exportieren</translation>
    </message>
    <message>
        <source>Spreadsheet (*.xlsx)</source>
        <translation>Tabelle (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>line %1 has no &quot;key:&quot;</source>
        <translation>Zeile %1 hat kein „Schlüssel:“</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the table name is not valid</source>
        <translation>der Tabellenname ist ungültig</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;field kind&quot;</source>
        <translation>„%1“ ist nicht „Feld Art“</translation>
    </message>
    <message>
        <source>unknown section &quot;%1&quot;</source>
        <translation>unbekannter Abschnitt „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; belongs in a section</source>
        <translation>„%1“ gehört in einen Abschnitt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a field name</source>
        <translation>„%1“ ist kein Feldname</translation>
    </message>
    <message>
        <source>unknown chart &quot;%1&quot;</source>
        <translation>unbekanntes Diagramm „%1“</translation>
    </message>
    <message>
        <source>a column is &quot;field | caption | format | width [| sum]&quot;</source>
        <translation>eine Spalte ist „field | caption | format | width [| sum]“</translation>
    </message>
    <message>
        <source>a column ends in &quot;sum&quot; or &quot;sum of last year&quot;</source>
        <translation>eine Spalte endet mit „sum“ oder „sum of last year“</translation>
    </message>
    <message>
        <source>the column width is not a number of twips</source>
        <translation>die Spaltenbreite ist keine Zahl von Twips</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>it names no table or no section</source>
        <translation>sie nennt keine Tabelle oder keinen Abschnitt</translation>
    </message>
    <message>
        <source>its detail sections do not list the same columns</source>
        <translation>ihre Detailabschnitte nennen nicht dieselben Spalten</translation>
    </message>
    <message>
        <source>The report template %1 was not found.</source>
        <translation>Die Berichtsvorlage %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The report template %1 is not a template file.</source>
        <translation>Die Berichtsvorlage %1 ist keine Vorlagendatei.</translation>
    </message>
    <message>
        <source>The report template %1 could not be read: %2.</source>
        <translation>Die Berichtsvorlage %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The report template %1 is not valid: %2.</source>
        <translation>Die Berichtsvorlage %1 ist ungültig: %2.</translation>
    </message>
</context>
<context>
    <name>SafeCopy</name>
    <message>
        <source>%1, left beside the old copy, cannot be removed.</source>
        <translation>%1, neben der alten Kopie zurückgeblieben, kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is a link to another file; it was left as it is.</source>
        <translation>%1 ist eine Verknüpfung zu einer anderen Datei; sie wurde nicht verändert.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The copy failed: %1.</source>
        <translation>Das Kopieren ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The copy could not be written to the disk; the disk may be full.</source>
        <translation>Die Kopie konnte nicht auf den Datenträger geschrieben werden; er ist vielleicht voll.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2.</source>
        <translation>%1 kann nicht ersetzt werden: %2.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The tables of the book could not be made: %1</source>
        <translation>Die Tabellen des Buchs konnten nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>SchemaUpgrade</name>
    <message>
        <source>&apos;%1&apos; was written by an older version of Quillmark and could not be brought up to date: %2</source>
        <translation>„%1“ wurde von einer älteren Version von Quillmark geschrieben und konnte nicht auf den neuen Stand gebracht werden: %2</translation>
    </message>
    <message>
        <source>The book %1 was made by a newer version of Quillmark.</source>
        <translation>Das Buch %1 wurde von einer neueren Version von Quillmark angelegt.</translation>
    </message>
    <message>
        <source>The book %1 has a version no Quillmark server book ever had.</source>
        <translation>Das Buch %1 hat eine Version, die kein Quillmark-Serverbuch je hatte.</translation>
    </message>
</context>
<context>
    <name>ServerLogin</name>
    <message>
        <source>The password of %1 for the book %2:</source>
        <translation>Das Passwort von %1 für das Buch %2:</translation>
    </message>
    <message>
        <source>%1

Work on the book file of this computer this time instead?</source>
        <translation>%1

Diesmal stattdessen mit der Buchdatei dieses Computers arbeiten?</translation>
    </message>
</context>
<context>
    <name>StatementImport</name>
    <message>
        <source>Import Bank Statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Bank statements (*.csv *.ofx *.qfx *.qif);;All files (*)</source>
        <translation>Kontoauszüge (*.csv *.ofx *.qfx *.qif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is not a file that can be imported.</source>
        <translation>%1 ist keine Datei, die importiert werden kann.</translation>
    </message>
    <message>
        <source>The file %1 is empty.</source>
        <translation>Die Datei %1 ist leer.</translation>
    </message>
    <message>
        <source>The file %1 is %2 MB, larger than any bank statement Quillmark imports (%3 MB).</source>
        <translation>Die Datei %1 ist %2 MB groß, größer als jeder Kontoauszug, den Quillmark importiert (%3 MB).</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Quillmark imports CSV, OFX, QFX and QIF statements; %1 is none of these.</source>
        <translation>Quillmark importiert Kontoauszüge als CSV, OFX, QFX und QIF; %1 ist keins davon.</translation>
    </message>
    <message>
        <source>%1 was not imported.

%2</source>
        <translation>%1 wurde nicht importiert.

%2</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>The dates of %1 read both day first and month first. They are read day first, as your region writes them.

Read them month first instead?</source>
        <translation>Die Daten in %1 lassen sich mit dem Tag zuerst und mit dem Monat zuerst lesen. Sie werden mit dem Tag zuerst gelesen, wie in Ihrer Region üblich.

Stattdessen mit dem Monat zuerst lesen?</translation>
    </message>
    <message>
        <source>The dates of %1 read both month first and day first. They are read month first, as your region writes them.

Read them day first instead?</source>
        <translation>Die Daten in %1 lassen sich mit dem Monat zuerst und mit dem Tag zuerst lesen. Sie werden mit dem Monat zuerst gelesen, wie in Ihrer Region üblich.

Stattdessen mit dem Tag zuerst lesen?</translation>
    </message>
    <message>
        <source>The amounts of %1 read with a decimal comma and with a decimal point. They are read with a decimal comma, as your region writes them.

Read them with a decimal point instead?</source>
        <translation>Die Beträge in %1 lassen sich mit Dezimalkomma und mit Dezimalpunkt lesen. Sie werden mit Dezimalkomma gelesen, wie in Ihrer Region üblich.

Stattdessen mit Dezimalpunkt lesen?</translation>
    </message>
    <message>
        <source>The amounts of %1 read with a decimal point and with a decimal comma. They are read with a decimal point, as your region writes them.

Read them with a decimal comma instead?</source>
        <translation>Die Beträge in %1 lassen sich mit Dezimalpunkt und mit Dezimalkomma lesen. Sie werden mit Dezimalpunkt gelesen, wie in Ihrer Region üblich.

Stattdessen mit Dezimalkomma lesen?</translation>
    </message>
    <message numerus="yes">
        <source>%Ln transactions were imported from %1.</source>
        <translation>
            <numerusform>%Ln Buchung wurde aus %1 importiert.</numerusform>
            <numerusform>%Ln Buchungen wurden aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines were in the book already: another program stored them while you reviewed the statement.</source>
        <translation>
            <numerusform>%Ln Zeile war schon im Buch: Ein anderes Programm hat sie gespeichert, während Sie den Kontoauszug geprüft haben.</numerusform>
            <numerusform>%Ln Zeilen waren schon im Buch: Ein anderes Programm hat sie gespeichert, während Sie den Kontoauszug geprüft haben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>Sales Tax Report</source>
        <translation>Umsatzsteuerbericht</translation>
    </message>
    <message>
        <source>Taxed sales</source>
        <translation>Steuerpflichtige Umsätze</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Taxed Sales</source>
        <translation>Steuerpflichtige Umsätze</translation>
    </message>
    <message>
        <source>Exempt sales by reason</source>
        <translation>Steuerfreie Umsätze nach Grund</translation>
    </message>
    <message>
        <source>Exemption</source>
        <translation>Befreiung</translation>
    </message>
    <message>
        <source>Total Exempt Sales</source>
        <translation>Steuerfreie Umsätze gesamt</translation>
    </message>
    <message>
        <source>All sales</source>
        <translation>Alle Umsätze</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Umsätze gesamt</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>Steuerfreie Umsätze</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Jahresübersicht</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Total Income</source>
        <translation>Einnahmen gesamt</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Ausgaben gesamt</translation>
    </message>
    <message>
        <source>Mileage</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Total Mileage</source>
        <translation>Fahrten gesamt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Net Profit (Loss)</source>
        <translation>Gewinn (Verlust)</translation>
    </message>
    <message>
        <source>Income and expenses by month</source>
        <translation>Einnahmen und Ausgaben nach Monat</translation>
    </message>
    <message>
        <source>Income by month, this year beside last year</source>
        <translation>Einnahmen nach Monat, dieses Jahr neben dem Vorjahr</translation>
    </message>
    <message>
        <source>Expenses by category</source>
        <translation>Ausgaben nach Kategorie</translation>
    </message>
    <message>
        <source>Income by category</source>
        <translation>Einnahmen nach Kategorie</translation>
    </message>
    <message>
        <source>Business mileage</source>
        <translation>Geschäftliche Fahrten</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Mileage Log</source>
        <translation>Fahrtenbuch</translation>
    </message>
    <message>
        <source>Business trips</source>
        <translation>Geschäftsfahrten</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Zweck</translation>
    </message>
    <message>
        <source>Total for the year</source>
        <translation>Summe des Jahres</translation>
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
        <translation>Bitte „Mit USt“ oder „Steuerfrei“ wählen.</translation>
    </message>
    <message>
        <source>The transaction was not stored.

%1</source>
        <translation>Die Buchung wurde nicht gespeichert.

%1</translation>
    </message>
</context>
<context>
    <name>YearEndPackage</name>
    <message>
        <source>Sales Tax %1-%2</source>
        <translation>Umsatzsteuer %1-%2</translation>
    </message>
    <message>
        <source>Sales Tax %1 Q%2</source>
        <translation>Umsatzsteuer %1 Q%2</translation>
    </message>
    <message>
        <source>Sales Tax %1 H%2</source>
        <translation>Umsatzsteuer %1 H%2</translation>
    </message>
    <message>
        <source>Sales Tax %1</source>
        <translation>Umsatzsteuer %1</translation>
    </message>
    <message>
        <source>Total Income %1</source>
        <translation>Einnahmen gesamt %1</translation>
    </message>
    <message>
        <source>Total Expenses %1</source>
        <translation>Ausgaben gesamt %1</translation>
    </message>
    <message>
        <source>Total Mileage %1</source>
        <translation>Fahrten gesamt %1</translation>
    </message>
    <message>
        <source>Summary %1</source>
        <translation>Übersicht %1</translation>
    </message>
    <message>
        <source>Mileage Log %1</source>
        <translation>Fahrtenbuch %1</translation>
    </message>
    <message>
        <source>Change History %1.csv</source>
        <translation>Änderungsverlauf %1.csv</translation>
    </message>
    <message>
        <source>%1 could not be written: the disk may be full.</source>
        <translation>%1 konnte nicht geschrieben werden: die Festplatte ist vielleicht voll.</translation>
    </message>
    <message>
        <source>a copy of the book as it was when this folder was made; Quillmark opens it with Maintenance, Restore</source>
        <translation>eine Kopie des Buchs, wie es war, als dieser Ordner entstand; Quillmark öffnet sie mit Verwaltung, Rücksichern</translation>
    </message>
    <message>
        <source>every change made to the book from 1 January %1 until this folder was made: when, who, how, and the values before and after</source>
        <translation>jede Änderung am Buch vom 1. Januar %1 bis zur Erstellung dieses Ordners: wann, wer, wie, und die Werte vorher und nachher</translation>
    </message>
    <message>
        <source>the report as printed</source>
        <translation>der Bericht, wie er gedruckt wird</translation>
    </message>
    <message>
        <source>the report&apos;s rows or totals, for a spreadsheet</source>
        <translation>die Zeilen oder Summen des Berichts, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>%1 (PDF and CSV)</source>
        <translation>%1 (PDF und CSV)</translation>
    </message>
    <message>
        <source>%1 (a copy of the book)</source>
        <translation>%1 (eine Kopie des Buchs)</translation>
    </message>
    <message>
        <source>%1 exists already; a package is never written over another. Choose another folder, or move that one.</source>
        <translation>%1 gibt es schon; ein Paket wird nie überschrieben. Wählen Sie einen anderen Ordner, oder verschieben Sie diesen.</translation>
    </message>
    <message>
        <source>Nothing can be written in %1: %2</source>
        <translation>In %1 kann nichts geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The year-end package was stopped; nothing was kept.</source>
        <translation>Das Jahrespaket wurde abgebrochen; nichts davon blieb.</translation>
    </message>
    <message>
        <source>The books of %1, as Quillmark kept them on %2.

</source>
        <translation>Die Bücher von %1, wie Quillmark sie am %2 führte.

</translation>
    </message>
    <message>
        <source>The books are closed up to %1: transactions dated up to then can no longer be recorded, changed or deleted.

</source>
        <translation>Die Bücher sind bis zum %1 abgeschlossen: Buchungen bis dahin können nicht mehr erfasst, geändert oder gelöscht werden.

</translation>
    </message>
    <message>
        <source>No period of the books was closed when this folder was made.

</source>
        <translation>Als dieser Ordner entstand, war kein Zeitraum der Bücher abgeschlossen.

</translation>
    </message>
    <message>
        <source>each file&apos;s size and SHA-256 checksum, to show that nothing was changed since</source>
        <translation>Größe und SHA-256-Prüfsumme jeder Datei, als Beweis, dass seitdem nichts geändert wurde</translation>
    </message>
    <message>
        <source>The package could not take its name %1.</source>
        <translation>Das Paket konnte seinen Namen %1 nicht bekommen.</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>%1 could not be made.</source>
        <translation>%1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the year&apos;s receipts, each named by its transaction&apos;s date, amount and description</source>
        <translation>die Belege des Jahres, jeder benannt nach Datum, Betrag und Beschreibung seiner Buchung</translation>
    </message>
    <message>
        <source>%1 (the year&apos;s receipts, where it has any)</source>
        <translation>%1 (die Belege des Jahres, sofern es welche gibt)</translation>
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
    <name>YearReports</name>
    <message>
        <source>Please enter the four digit year that you wish to see.</source>
        <translation>Bitte geben Sie das vierstellige Jahr ein, das Sie sehen möchten.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Your books are kept in:
%1</source>
        <translation>Ihre Bücher liegen in:
%1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>or visit</source>
        <translation>oder auf</translation>
    </message>
    <message>
        <source>Program Selection</source>
        <translation>Programmart</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Mit USt</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Ohne USt</translation>
    </message>
    <message>
        <source>Tax Type</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Je Quartal</translation>
    </message>
    <message>
        <source>Bi-Annually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Don&apos;t show this message.</source>
        <translation>Nicht mehr zeigen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>for questions, help and news about Quillmark.</source>
        <translation>bei Fragen, für Hilfe und Neues über Quillmark.</translation>
    </message>
    <message>
        <source>Your books are kept in the database %1 on the server %2, port %3, as user %4.</source>
        <translation>Ihre Bücher liegen in der Datenbank %1 auf dem Server %2, Port %3, als Benutzer %4.</translation>
    </message>
</context>
<context>
    <name>frmBackup</name>
    <message>
        <source>Browse...</source>
        <translation>Ordner...</translation>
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
        <source>Restore</source>
        <translation>Rücksichern</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Select Drive to restore from</source>
        <translation>Quelllaufwerk wählen</translation>
    </message>
    <message>
        <source>Select Drive to backup to</source>
        <translation>Sicherungslaufwerk wählen</translation>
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
    <message>
        <source>Restore completed successfully.  Please exit the program to use restored data.</source>
        <translation>Die Wiederherstellung ist gelungen.  Bitte beenden Sie das Programm, um die wiederhergestellten Daten zu nutzen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln transactions</source>
        <translation>
            <numerusform>%Ln Buchung</numerusform>
            <numerusform>%Ln Buchungen</numerusform>
        </translation>
    </message>
    <message>
        <source>, closed up to %1</source>
        <translation>, abgeschlossen bis %1</translation>
    </message>
    <message>
        <source>written %1</source>
        <translation>geschrieben %1</translation>
    </message>
    <message>
        <source>the newest dated %1</source>
        <translation>die neueste vom %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>es kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Replace the book in use with this copy?

The copy: %1.
The book in use: %2.

The book in use is kept as a safety copy first.</source>
        <translation>Das benutzte Buch durch diese Kopie ersetzen?

Die Kopie: %1.
Das benutzte Buch: %2.

Das benutzte Buch wird zuerst als Sicherheitskopie aufbewahrt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.  Make it and back up into it?</source>
        <translation>Den Ordner %1 gibt es nicht.  Anlegen und hinein sichern?</translation>
    </message>
    <message>
        <source>Backup unsuccessfull! Please try again.</source>
        <translation>Sicherung fehlgeschlagen! Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>angelegt %1</translation>
    </message>
    <message>
        <source>made by an earlier version of Quillmark</source>
        <translation>angelegt von einer früheren Version von Quillmark</translation>
    </message>
    <message numerus="yes">
        <source>%1, %Ln transactions</source>
        <translation>
            <numerusform>%1, %Ln Buchung</numerusform>
            <numerusform>%1, %Ln Buchungen</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy is not a copy of the book in use: it is a copy of another book.

The copy&apos;s book: %1.
The book in use: %2.

Replace the book in use with the other book all the same?</source>
        <translation>Die Kopie ist keine Kopie des verwendeten Buchs: sie ist die Kopie eines anderen Buchs.

Das Buch der Kopie: %1.
Das verwendete Buch: %2.

Das verwendete Buch trotzdem durch das andere ersetzen?</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The copy is closed up to %1; the book in use is closed up to %2. Restoring the copy reopens the period from %3 to %2.</source>
        <translation>Die Kopie ist bis zum %1 abgeschlossen, das verwendete Buch bis zum %2. Die Wiederherstellung der Kopie öffnet den Zeitraum vom %3 bis zum %2 wieder.</translation>
    </message>
    <message>
        <source>The copy has no closing date; the book in use is closed up to %1. Restoring the copy reopens every period up to %1.</source>
        <translation>Die Kopie hat kein Abschlussdatum, das verwendete Buch ist bis zum %1 abgeschlossen. Die Wiederherstellung der Kopie öffnet jeden Zeitraum bis zum %1 wieder.</translation>
    </message>
    <message>
        <source>Why is it reopened? The reason is kept in the change history.</source>
        <translation>Warum wird er wieder geöffnet? Der Grund wird im Änderungsverlauf festgehalten.</translation>
    </message>
    <message>
        <source>A closed period is reopened only with a reason. Nothing was restored.</source>
        <translation>Ein abgeschlossener Zeitraum wird nur mit einem Grund wieder geöffnet. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>Reopen the period and restore the copy? Transactions dated up to %1 that the copy leaves open can then be recorded, changed and deleted again.</source>
        <translation>Den Zeitraum wieder öffnen und die Kopie wiederherstellen? Buchungen bis zum %1, die die Kopie offen lässt, können dann wieder erfasst, geändert und gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>frmBookLocation</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>When the server offers it</source>
        <translation>Wenn der Server sie anbietet</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Always, with the server&apos;s certificate checked</source>
        <translation>Immer, mit geprüftem Zertifikat des Servers</translation>
    </message>
    <message>
        <source>Book Location</source>
        <translation>Ort des Buchs</translation>
    </message>
    <message>
        <source>The book &amp;file on this computer: %1</source>
        <translation>Die Buch&amp;datei auf diesem Computer: %1</translation>
    </message>
    <message>
        <source>A book on a &amp;PostgreSQL server, shared by several workstations:</source>
        <translation>Ein Buch auf einem &amp;PostgreSQL-Server, von mehreren Arbeitsplätzen geteilt:</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>Daten&amp;bank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <source>&amp;Encryption:</source>
        <translation>&amp;Verschlüsselung:</translation>
    </message>
    <message>
        <source>Quillmark never keeps the password: it is read from the user&apos;s .pgpass file or PGPASSWORD, or asked for when Quillmark starts. The book on this computer stays as it is.</source>
        <translation>Quillmark speichert das Passwort nie: Es wird aus der Datei .pgpass des Benutzers oder aus PGPASSWORD gelesen oder beim Start von Quillmark erfragt. Das Buch auf diesem Computer bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>Fill in the server, the database and the user of the server book.</source>
        <translation>Geben Sie Server, Datenbank und Benutzer des Server-Buchs an.</translation>
    </message>
    <message>
        <source>The book %1 can be opened.</source>
        <translation>Das Buch %1 lässt sich öffnen.</translation>
    </message>
    <message numerus="yes">
        <source>The book on the server is empty. Copy the book of this computer (transactions: %n) into it?</source>
        <translation>
            <numerusform>Das Buch auf dem Server ist leer. Das Buch dieses Computers (Buchungen: %n) hineinkopieren?</numerusform>
            <numerusform>Das Buch auf dem Server ist leer. Das Buch dieses Computers (Buchungen: %n) hineinkopieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the book on the server (transactions: %n) into the book file of this computer? The file as it is now is kept in its safety folder first.</source>
        <translation>
            <numerusform>Das Buch auf dem Server (Buchungen: %n) in die Buchdatei dieses Computers kopieren? Die Datei, wie sie jetzt ist, wird zuerst in ihrem Sicherheitsordner aufbewahrt.</numerusform>
            <numerusform>Das Buch auf dem Server (Buchungen: %n) in die Buchdatei dieses Computers kopieren? Die Datei, wie sie jetzt ist, wird zuerst in ihrem Sicherheitsordner aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book was not copied.

%1</source>
        <translation>Das Buch wurde nicht kopiert.

%1</translation>
    </message>
    <message numerus="yes">
        <source>The book file of this computer was last changed on %1 and holds %Ln transactions. Replace it with the book on the server (transactions: %2)? The file as it is now is kept in its safety folder first. No keeps the file as it is.</source>
        <translation>
            <numerusform>Die Buchdatei dieses Computers wurde zuletzt am %1 geändert und enthält %Ln Buchung. Durch das Buch auf dem Server (Buchungen: %2) ersetzen? Die Datei, wie sie jetzt ist, wird zuerst in ihrem Sicherheitsordner aufbewahrt. Mit Nein bleibt die Datei, wie sie ist.</numerusform>
            <numerusform>Die Buchdatei dieses Computers wurde zuletzt am %1 geändert und enthält %Ln Buchungen. Durch das Buch auf dem Server (Buchungen: %2) ersetzen? Die Datei, wie sie jetzt ist, wird zuerst in ihrem Sicherheitsordner aufbewahrt. Mit Nein bleibt die Datei, wie sie ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>From now on Quillmark keeps the book at %1.</source>
        <translation>Ab jetzt führt Quillmark das Buch in %1.</translation>
    </message>
</context>
<context>
    <name>frmChangeHistory</name>
    <message>
        <source>How</source>
        <translation>Wie</translation>
    </message>
    <message>
        <source>Of</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Änderungsverlauf</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>who, how or what</source>
        <translation>wer, wie oder was</translation>
    </message>
    <message>
        <source>Export the change history</source>
        <translation>Den Änderungsverlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The change history was not exported.

%1</source>
        <translation>Der Änderungsverlauf wurde nicht exportiert.

%1</translation>
    </message>
    <message>
        <source>Change history.csv</source>
        <translation>Änderungsverlauf.csv</translation>
    </message>
</context>
<context>
    <name>frmClosePeriod</name>
    <message>
        <source>Close Period</source>
        <translation>Zeitraum abschließen</translation>
    </message>
    <message>
        <source>The books are closed up to %1.</source>
        <translation>Die Bücher sind bis zum %1 abgeschlossen.</translation>
    </message>
    <message>
        <source>No period is closed yet.</source>
        <translation>Noch ist kein Zeitraum abgeschlossen.</translation>
    </message>
    <message>
        <source>Close the books up to</source>
        <translation>Die Bücher abschließen bis</translation>
    </message>
    <message>
        <source>the end of last &amp;year, %1</source>
        <translation>zum Ende des letzten &amp;Jahres, %1</translation>
    </message>
    <message>
        <source>the end of last &amp;quarter, %1</source>
        <translation>zum Ende des letzten &amp;Quartals, %1</translation>
    </message>
    <message>
        <source>the end of last &amp;month, %1</source>
        <translation>zum Ende des letzten &amp;Monats, %1</translation>
    </message>
    <message>
        <source>&amp;another date:</source>
        <translation>ein &amp;anderes Datum:</translation>
    </message>
    <message>
        <source>Another closing date</source>
        <translation>Ein anderes Abschlussdatum</translation>
    </message>
    <message>
        <source>&amp;no date: every period open</source>
        <translation>&amp;kein Datum: alle Zeiträume offen</translation>
    </message>
    <message>
        <source>Every transaction can be recorded, changed or deleted.</source>
        <translation>Jede Buchung kann erfasst, geändert oder gelöscht werden.</translation>
    </message>
    <message>
        <source>Why is the period from %1 to %2 reopened? The reason is kept in the change history.</source>
        <translation>Warum wird der Zeitraum vom %1 bis zum %2 wieder geöffnet? Der Grund bleibt im Änderungsverlauf.</translation>
    </message>
    <message>
        <source>Why is every period up to %1 reopened? The reason is kept in the change history.</source>
        <translation>Warum werden alle Zeiträume bis zum %1 wieder geöffnet? Der Grund bleibt im Änderungsverlauf.</translation>
    </message>
    <message>
        <source>A closed period is reopened only with a reason. Nothing was changed.</source>
        <translation>Ein abgeschlossener Zeitraum wird nur mit einem Grund wieder geöffnet. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Reopen the period? Transactions dated from %1 to %2 can then be recorded, changed and deleted again.</source>
        <translation>Den Zeitraum wieder öffnen? Buchungen vom %1 bis zum %2 können dann wieder erfasst, geändert und gelöscht werden.</translation>
    </message>
    <message>
        <source>Reopen every period? Transactions dated up to %1 can then be recorded, changed and deleted again.</source>
        <translation>Alle Zeiträume wieder öffnen? Buchungen bis zum %1 können dann wieder erfasst, geändert und gelöscht werden.</translation>
    </message>
    <message>
        <source>The closing date was not changed.

%1</source>
        <translation>Das Abschlussdatum wurde nicht geändert.

%1</translation>
    </message>
    <message>
        <source>Close &amp;Period</source>
        <translation>&amp;Zeitraum abschließen</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Edit Transactions</source>
        <translation>Buchungen bearbeiten</translation>
    </message>
    <message>
        <source>A&amp;ttach Receipt...</source>
        <translation>Beleg an&amp;hängen...</translation>
    </message>
    <message>
        <source>Keeps files (PDF, JPEG or PNG) as receipts of the selected transaction; files dropped on a row are kept as its receipts too.</source>
        <translation>Bewahrt Dateien (PDF, JPEG oder PNG) als Belege der gewählten Buchung auf; auf eine Zeile gezogene Dateien werden ebenso ihre Belege.</translation>
    </message>
    <message>
        <source>Recei&amp;pts...</source>
        <translation>Bele&amp;ge...</translation>
    </message>
    <message>
        <source>Shows the receipts of the selected transaction.</source>
        <translation>Zeigt die Belege der gewählten Buchung.</translation>
    </message>
    <message>
        <source>Select the transaction the receipt belongs to first.</source>
        <translation>Wählen Sie zuerst die Buchung, zu der der Beleg gehört.</translation>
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
        <translation>CSV-Datei importieren</translation>
    </message>
    <message>
        <source>UTF-16 (with its byte order mark)</source>
        <translation>UTF-16 (mit Bytereihenfolgemarke)</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Komma ,</translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation>Semikolon ;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Bar |</source>
        <translation>Senkrechter Strich |</translation>
    </message>
    <message>
        <source>The first row &amp;names the columns</source>
        <translation>Die erste Zeile be&amp;nennt die Spalten</translation>
    </message>
    <message>
        <source>One &amp;amount, money out below zero</source>
        <translation>Ein &amp;Betrag, Abgänge unter null</translation>
    </message>
    <message>
        <source>Money &amp;out and money in apart</source>
        <translation>&amp;Abgänge und Zugänge getrennt</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Da&amp;te column:</source>
        <translation>&amp;Datumsspalte:</translation>
    </message>
    <message>
        <source>Date &amp;written as:</source>
        <translation>Datum &amp;geschrieben als:</translation>
    </message>
    <message>
        <source>Desc&amp;ription column:</source>
        <translation>B&amp;eschreibungsspalte:</translation>
    </message>
    <message>
        <source>A&amp;mount column:</source>
        <translation>Betrags&amp;spalte:</translation>
    </message>
    <message>
        <source>Money o&amp;ut column:</source>
        <translation>Spalte de&amp;r Abgänge:</translation>
    </message>
    <message>
        <source>The first lines as they will be stored</source>
        <translation>Die ersten Zeilen, wie sie gespeichert werden</translation>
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
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>The first lines as they will be stored:</source>
        <translation>Die ersten Zeilen, wie sie gespeichert werden:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Windows-1252 (Western European)</source>
        <translation>Windows-1252 (westeuropäisch)</translation>
    </message>
    <message>
        <source>1,234.56 (decimal point)</source>
        <translation>1,234.56 (Dezimalpunkt)</translation>
    </message>
    <message>
        <source>1.234,56 (decimal comma)</source>
        <translation>1.234,56 (Dezimalkomma)</translation>
    </message>
    <message>
        <source>Lines to s&amp;kip above the header:</source>
        <translation>Zu &amp;überspringende Zeilen:</translation>
    </message>
    <message>
        <source>Num&amp;bers written as:</source>
        <translation>Za&amp;hlen geschrieben als:</translation>
    </message>
    <message>
        <source>Out or in &amp;from column:</source>
        <translation>Ab oder zu laut Spa&amp;lte:</translation>
    </message>
    <message>
        <source>The bank&apos;s &amp;id column:</source>
        <translation>Spalte mit der &amp;ID der Bank:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The amounts read with a decimal point and with a decimal comma; they are read as %1. Change &quot;Numbers written as&quot; if the bank means the other.</source>
        <translation>Die Beträge lassen sich mit Dezimalpunkt und mit Dezimalkomma lesen; sie werden als %1 gelesen. Ändern Sie „Zahlen geschrieben als“, wenn die Bank es anders meint.</translation>
    </message>
    <message>
        <source>The dates read both day first and month first; they are read as %1. Change &quot;Date written as&quot; if the bank means the other.</source>
        <translation>Die Daten lassen sich mit dem Tag zuerst und mit dem Monat zuerst lesen; sie werden als %1 gelesen. Ändern Sie „Datum geschrieben als“, wenn die Bank es anders meint.</translation>
    </message>
    <message>
        <source>Money in co&amp;lumn:</source>
        <translation>Spalte der &amp;Zugänge:</translation>
    </message>
    <message>
        <source>Windows-1250 (Central European)</source>
        <translation>Windows-1250 (Mitteleuropa)</translation>
    </message>
    <message>
        <source>Windows-1257 (Baltic)</source>
        <translation>Windows-1257 (Baltikum)</translation>
    </message>
    <message>
        <source>ISO-8859-2 (Central European)</source>
        <translation>ISO-8859-2 (Mitteleuropa)</translation>
    </message>
    <message>
        <source>ISO-8859-15 (Western European with the euro)</source>
        <translation>ISO-8859-15 (Westeuropa mit dem Euro)</translation>
    </message>
    <message>
        <source>Amounts above &amp;zero are money out</source>
        <translation>Beträge über n&amp;ull sind Abgänge</translation>
    </message>
    <message>
        <source>A card&apos;s statement: its charges above zero, its payments below.</source>
        <translation>Die Abrechnung einer Karte: ihre Belastungen über null, ihre Zahlungen darunter.</translation>
    </message>
    <message>
        <source>Rows of another type than most are balances or totals: they start left out.</source>
        <translation>Zeilen einer anderen Art als die meisten sind Salden oder Summen: sie sind zu Beginn ausgelassen.</translation>
    </message>
    <message>
        <source>Money in is written a&amp;s:</source>
        <translation>&amp;Wert für Zugänge:</translation>
    </message>
    <message>
        <source>Row t&amp;ype column:</source>
        <translation>S&amp;palte der Zeilenart:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>(as the bank&apos;s words say)</source>
        <translation>(wie die Wörter der Bank es sagen)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a form dates can be read in. Choose one of the list, or write the day (d or dd), the month (M or MM) and the year (yy or yyyy) once each, split by / . - : or a space.</source>
        <translation>„%1“ ist keine Form, in der sich Datumsangaben lesen lassen. Wählen Sie eine aus der Liste, oder schreiben Sie Tag (d oder dd), Monat (M oder MM) und Jahr (yy oder yyyy) je einmal, getrennt durch / . - : oder ein Leerzeichen.</translation>
    </message>
    <message>
        <source>Where it is empty, &amp;column:</source>
        <translation>S&amp;onst aus Spalte:</translation>
    </message>
</context>
<context>
    <name>frmImportReview</name>
    <message>
        <source>Import Bank Statement</source>
        <translation>Kontoauszug importieren</translation>
    </message>
    <message>
        <source>Tick the lines to import and give each one a category. Lines the book already holds start unticked.</source>
        <translation>Haken Sie die zu importierenden Zeilen an und geben Sie jeder eine Kategorie. Zeilen, die das Buch schon enthält, sind zu Beginn nicht angehakt.</translation>
    </message>
    <message>
        <source>Category for the &amp;selected lines:</source>
        <translation>Kategorie für die &amp;gewählten Zeilen:</translation>
    </message>
    <message>
        <source>Se&amp;t</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select the lines that take the category first.</source>
        <translation>Wählen Sie zuerst die Zeilen, die die Kategorie bekommen.</translation>
    </message>
    <message>
        <source>%1 of the %2 selected lines took &quot;%3&quot;; the others are of the other kind (income or expense), whose list does not hold it.</source>
        <translation>%1 der %2 gewählten Zeilen bekamen „%3“; die übrigen sind von der anderen Art (Einnahme oder Ausgabe), deren Liste sie nicht enthält.</translation>
    </message>
    <message>
        <source>No line is ticked, so there is nothing to import.</source>
        <translation>Keine Zeile ist angehakt, es gibt also nichts zu importieren.</translation>
    </message>
    <message>
        <source>Line %1 of the file has no category. Give every ticked line a category, or untick it.</source>
        <translation>Zeile %1 der Datei hat keine Kategorie. Geben Sie jeder angehakten Zeile eine Kategorie oder entfernen Sie den Haken.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>USt</translation>
    </message>
    <message>
        <source>Sales ta&amp;x for the selected incomes:</source>
        <translation>Ums&amp;atzsteuer der gewählten Einnahmen:</translation>
    </message>
    <message>
        <source>Set Stat&amp;us</source>
        <translation>Stat&amp;us setzen</translation>
    </message>
    <message>
        <source>Acc&amp;ount:</source>
        <translation>K&amp;onto:</translation>
    </message>
    <message>
        <source>&amp;Leave Out Its Lines</source>
        <translation>Seine Zeilen &amp;weglassen</translation>
    </message>
    <message>
        <source>Please select the Taxed or Exempt.

Line %1 of the file is an income without it.</source>
        <translation>Bitte „Mit USt“ oder „Steuerfrei“ wählen.

Zeile %1 der Datei ist eine Einnahme ohne diese Angabe.</translation>
    </message>
    <message numerus="yes">
        <source>Give &quot;%1&quot; to the other %n lines of &quot;%2&quot; in this file too?</source>
        <translation>
            <numerusform>„%1“ auch der anderen Zeile von „%2“ in dieser Datei geben?</numerusform>
            <numerusform>„%1“ auch den anderen %n Zeilen von „%2“ in dieser Datei geben?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln lines will be imported.</source>
        <translation>
            <numerusform>%1 von %Ln Zeile wird importiert.</numerusform>
            <numerusform>%1 von %Ln Zeilen werden importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines are left out.</source>
        <translation>
            <numerusform>%Ln Zeile wird ausgelassen.</numerusform>
            <numerusform>%Ln Zeilen werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines have no category.</source>
        <translation>
            <numerusform>%Ln Zeile hat keine Kategorie.</numerusform>
            <numerusform>%Ln Zeilen haben keine Kategorie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines are dated up to %1, in the closed period: the book no longer takes them.</source>
        <translation>
            <numerusform>%Ln Zeile liegt im abgeschlossenen Zeitraum bis %1: das Buch nimmt sie nicht mehr.</numerusform>
            <numerusform>%Ln Zeilen liegen im abgeschlossenen Zeitraum bis %1: das Buch nimmt sie nicht mehr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cannot be read.</source>
        <translation>
            <numerusform>%Ln lässt sich nicht lesen.</numerusform>
            <numerusform>%Ln lassen sich nicht lesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln are balances or totals, not transactions.</source>
        <translation>
            <numerusform>%Ln ist ein Saldo oder eine Summe, keine Buchung.</numerusform>
            <numerusform>%Ln sind Salden oder Summen, keine Buchungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln are in the book or the file already.</source>
        <translation>
            <numerusform>%Ln steht schon im Buch oder in der Datei.</numerusform>
            <numerusform>%Ln stehen schon im Buch oder in der Datei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln are of no amount.</source>
        <translation>
            <numerusform>%Ln hat keinen Betrag.</numerusform>
            <numerusform>%Ln haben keinen Betrag.</numerusform>
        </translation>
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
        <translation>USt-Status</translation>
    </message>
    <message>
        <source>Taxed</source>
        <translation>Mit USt</translation>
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
    <message>
        <source>The book as it was before the restore is kept in %1.</source>
        <translation>Das Buch, wie es vor der Wiederherstellung war, liegt in %1.</translation>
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
        <translation>Je Quartal</translation>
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
<context>
    <name>frmReceipts</name>
    <message>
        <source>Receipts: %1</source>
        <translation>Belege: %1</translation>
    </message>
    <message>
        <source>Receipts of the transaction</source>
        <translation>Belege der Buchung</translation>
    </message>
    <message>
        <source>&amp;Attach...</source>
        <translation>&amp;Anhängen...</translation>
    </message>
    <message>
        <source>Keeps more files (PDF, JPEG or PNG) as receipts of this transaction.</source>
        <translation>Bewahrt weitere Dateien (PDF, JPEG oder PNG) als Belege dieser Buchung auf.</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>Saves the receipt as a file elsewhere.</source>
        <translation>Speichert den Beleg als Datei an anderer Stelle.</translation>
    </message>
    <message>
        <source>&amp;Open Elsewhere</source>
        <translation>Anderswo ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Opens a copy of the receipt in the desktop&apos;s own viewer, to print it for example.</source>
        <translation>Öffnet eine Kopie des Belegs im Betrachter des Desktops, etwa um ihn zu drucken.</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>Removes the receipt from the book, after a question.</source>
        <translation>Entfernt den Beleg nach einer Rückfrage aus dem Buch.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save the receipt</source>
        <translation>Beleg speichern</translation>
    </message>
    <message>
        <source>The receipts could not be read.

%1</source>
        <translation>Die Belege konnten nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>The receipt could not be read.

%1</source>
        <translation>Der Beleg konnte nicht gelesen werden.

%1</translation>
    </message>
    <message>
        <source>This transaction has no receipt yet. Attach one, or drop a file on the transaction&apos;s row in Edit Transactions.</source>
        <translation>Diese Buchung hat noch keinen Beleg. Hängen Sie einen an, oder ziehen Sie eine Datei auf ihre Zeile in Buchungen bearbeiten.</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>This receipt cannot be shown: %1

It can still be saved elsewhere with Save As.</source>
        <translation>Dieser Beleg kann nicht gezeigt werden: %1

Mit Speichern unter lässt er sich trotzdem sichern.</translation>
    </message>
    <message>
        <source>the image is damaged or incomplete.</source>
        <translation>Das Bild ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>PDF receipts are shown by the desktop&apos;s own viewer: choose Open Elsewhere.</source>
        <translation>PDF-Belege zeigt der Betrachter des Desktops: Wählen Sie Anderswo öffnen.</translation>
    </message>
    <message>
        <source>The receipt was not saved.

%1</source>
        <translation>Der Beleg wurde nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>The desktop has no viewer for this receipt. Save it with Save As and open it from there.</source>
        <translation>Der Desktop hat keinen Betrachter für diesen Beleg. Speichern Sie ihn mit Speichern unter und öffnen Sie ihn von dort.</translation>
    </message>
    <message>
        <source>Remove the receipt %1 from this transaction?  It cannot be undone.</source>
        <translation>Den Beleg %1 von dieser Buchung entfernen?  Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The receipt was not removed.

%1</source>
        <translation>Der Beleg wurde nicht entfernt.

%1</translation>
    </message>
    <message>
        <source>&amp;Cancel Drawing</source>
        <translation>&amp;Zeichnen abbrechen</translation>
    </message>
    <message>
        <source>Stops drawing the receipt&apos;s pages; it can still be saved or opened elsewhere.</source>
        <translation>Hört auf, die Seiten des Belegs zu zeichnen; er kann trotzdem gespeichert oder anderswo geöffnet werden.</translation>
    </message>
    <message>
        <source>its drawing was cancelled.</source>
        <translation>sein Zeichnen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>it is too large to show (%1 × %2 pixels, more than any receipt).</source>
        <translation>er ist zu groß, um ihn zu zeigen (%1 × %2 Pixel, mehr als jeder Beleg).</translation>
    </message>
    <message>
        <source>no copy of it can be written to draw it from.</source>
        <translation>es lässt sich keine Kopie schreiben, aus der er gezeichnet würde.</translation>
    </message>
    <message>
        <source>Drawing the receipt...</source>
        <translation>Der Beleg wird gezeichnet...</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>The pages after these cannot be shown: %1</source>
        <translation>Die Seiten nach diesen können nicht gezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>frmYearEnd</name>
    <message>
        <source>Year-End Package</source>
        <translation>Jahrespaket</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>What the package holds</source>
        <translation>Was das Paket enthält</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>&amp;Into the folder:</source>
        <translation>In den &amp;Ordner:</translation>
    </message>
    <message>
        <source>&amp;Make Package</source>
        <translation>Paket &amp;erstellen</translation>
    </message>
    <message>
        <source>It will hold, in a new folder of its own:</source>
        <translation>Es wird in einem eigenen neuen Ordner enthalten:</translation>
    </message>
    <message>
        <source>The year %1 is closed: its figures can no longer change.</source>
        <translation>Das Jahr %1 ist abgeschlossen: seine Zahlen können sich nicht mehr ändern.</translation>
    </message>
    <message>
        <source>The year %1 is not closed: its figures may still change after the package is made.</source>
        <translation>Das Jahr %1 ist nicht abgeschlossen: seine Zahlen können sich nach dem Paket noch ändern.</translation>
    </message>
    <message>
        <source>Please choose a year.</source>
        <translation>Bitte ein Jahr wählen.</translation>
    </message>
    <message>
        <source>Writing the year-end package...</source>
        <translation>Das Jahrespaket wird geschrieben...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
    <message>
        <source>No year-end package was made.

%1</source>
        <translation>Kein Jahrespaket wurde erstellt.

%1</translation>
    </message>
    <message>
        <source>The year-end package of %1 is in %2.</source>
        <translation>Das Jahrespaket von %1 liegt in %2.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.  Make it and put the package into it?</source>
        <translation>Den Ordner %1 gibt es nicht.  Anlegen und das Paket hineinlegen?</translation>
    </message>
    <message>
        <source>No year-end package was made.</source>
        <translation>Kein Jahrespaket wurde erstellt.</translation>
    </message>
    <message>
        <source>C&amp;lose the books up to %1 once the package is made</source>
        <translation>Die Bücher bis zum %1 ab&amp;schließen, sobald das Paket erstellt ist</translation>
    </message>
    <message>
        <source>The year-end package of %1 is in %2, but the books could not be closed up to the end of the year.

%3</source>
        <translation>Das Jahresabschlusspaket von %1 liegt in %2, aber die Bücher ließen sich nicht bis zum Jahresende abschließen.

%3</translation>
    </message>
    <message>
        <source>The year-end package of %1 is in %2, but transactions dated in %1 were recorded elsewhere while it was written, and it does not hold them. The books are closed up to the end of the year now: make the package again, into another folder, to have them all.</source>
        <translation>Das Jahresabschlusspaket von %1 liegt in %2, aber Buchungen mit Datum in %1 wurden anderswo erfasst, während es geschrieben wurde, und es enthält sie nicht. Die Bücher sind jetzt bis zum Jahresende abgeschlossen: erstellen Sie das Paket noch einmal, in einen anderen Ordner, um sie alle zu haben.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>

Quillmark cannot keep your books there and ends now. Nothing was changed.</source>
        <translation>

Quillmark kann Ihre Bücher dort nicht führen und endet jetzt. Nichts wurde verändert.</translation>
    </message>
</context>
</TS>
