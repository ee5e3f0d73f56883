<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleControl</name>
    <message>
        <source>First question</source>
        <translation>Erste Frage</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Vorige Frage</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Letzte Frage</translation>
    </message>
</context>
<context>
    <name>AnswerArea</name>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation>Antwort %1: %2</translation>
    </message>
    <message>
        <source>The right answer</source>
        <translation>Die richtige Antwort</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Gewählt</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The class game cannot be opened: a part of Pondera is missing or damaged (%1).</source>
        <translation>Das Klassenspiel kann nicht geöffnet werden: Ein Teil von Pondera fehlt oder ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>A live test was left open, but its test file has changed or cannot be read. Its journal is kept as:
</source>
        <translation>Ein Live-Test wurde offen gelassen, aber seine Testdatei hat sich geändert oder kann nicht gelesen werden. Sein Protokoll wird aufbewahrt als:
</translation>
    </message>
    <message>
        <source>The live test of &quot;%1&quot; was left open when Pondera stopped; 1 pupil had not finished.
</source>
        <translation>Der Live-Test „%1“ war noch offen, als Pondera beendet wurde; 1 Schüler war noch nicht fertig.
</translation>
    </message>
    <message>
        <source>The live test of &quot;%1&quot; was left open when Pondera stopped; %2 pupils had not finished.
</source>
        <translation>Der Live-Test „%1“ war noch offen, als Pondera beendet wurde; %2 Schüler waren noch nicht fertig.
</translation>
    </message>
    <message>
        <source>It began on %1 at %2.
</source>
        <translation>Er begann am %1 um %2.
</translation>
    </message>
    <message>
        <source>
Yes: take it up again (the pupils reconnect and go on).
No: record their answers as they stand.
Cancel: decide at the next start.</source>
        <translation>
Ja: fortsetzen (die Schüler verbinden sich neu und machen weiter).
Nein: ihre Antworten so speichern, wie sie sind.
Abbrechen: beim nächsten Start entscheiden.</translation>
    </message>
    <message>
        <source>The live test cannot be opened: a part of Pondera is missing or damaged (%1).</source>
        <translation>Der Live-Test kann nicht geöffnet werden: Ein Teil von Pondera fehlt oder ist beschädigt (%1).</translation>
    </message>
</context>
<context>
    <name>AskTheAudDialog</name>
    <message>
        <source>Do a survey</source>
        <translation>Umfrage machen</translation>
    </message>
    <message>
        <source>  Survey now being done</source>
        <translation>  Umfrage läuft</translation>
    </message>
    <message>
        <source>Do your survey now</source>
        <translation>Macht jetzt die Umfrage</translation>
    </message>
</context>
<context>
    <name>BestScoreBoard</name>
    <message>
        <source>Best score</source>
        <translation>Bestleistung</translation>
    </message>
</context>
<context>
    <name>BlockOptionsDialog</name>
    <message>
        <source>Connections Settings</source>
        <translation>Einstellungen für Connections</translation>
    </message>
</context>
<context>
    <name>CharacterPalettes</name>
    <message>
        <source>Show foreign characters</source>
        <translation>Fremdzeichen zeigen</translation>
    </message>
    <message>
        <source>Show Symbols</source>
        <translation>Symbole zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>ChoiceDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ClassBoardLayer</name>
    <message>
        <source>The podium</source>
        <translation>Das Siegertreppchen</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
</context>
<context>
    <name>ClassGameWindow</name>
    <message>
        <source>The class game cannot listen on port %1.</source>
        <translation>Das Klassenspiel kann den Port %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>The class game cannot find a free port.</source>
        <translation>Das Klassenspiel findet keinen freien Port.</translation>
    </message>
    <message>
        <source>Play with the class</source>
        <translation>Mit der Klasse spielen</translation>
    </message>
    <message>
        <source>Open this address on your phone or computer:</source>
        <translation>Öffne diese Adresse auf deinem Gerät:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Beitrittscode</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Each question stays open:</source>
        <translation>Jede Frage bleibt offen:</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>until I lock it</source>
        <translation>bis ich sie sperre</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>Namen entfernen</translation>
    </message>
    <message>
        <source>Let back in</source>
        <translation>Wieder zulassen</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>The class&apos;s table…</source>
        <translation>Tabelle der Klasse…</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 Schüler</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 Schüler</translation>
    </message>
    <message>
        <source>[may join again]</source>
        <translation>[darf wieder beitreten]</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>Question %1: %2 of %3 answered</source>
        <translation>Frage %1: %2 von %3 haben geantwortet</translation>
    </message>
    <message>
        <source>No votes: choose an answer</source>
        <translation>Keine Stimmen: Wähle eine Antwort</translation>
    </message>
    <message>
        <source>The answer was %1: %2</source>
        <translation>Die Antwort war %1: %2</translation>
    </message>
    <message>
        <source>Save the class&apos;s table</source>
        <translation>Tabelle der Klasse speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The class&apos;s table</source>
        <translation>Tabelle der Klasse</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <translation>Die Tabelle konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>line %1 could not be read</source>
        <translation>Zeile %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>lines %1 could not be read</source>
        <translation>die Zeilen %1 konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the attempt at line %1 had no score and was left out</source>
        <translation>der Versuch in Zeile %1 hatte keine Punktzahl und wurde ausgelassen</translation>
    </message>
    <message>
        <source>the attempts at lines %1 had no score and were left out</source>
        <translation>die Versuche in den Zeilen %1 hatten keine Punktzahl und wurden ausgelassen</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 holds no attempt.</source>
        <translation>%1 enthält keinen Versuch.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>1 attempt is left out of the summary, the chart and the question counts: it was marked out of %1, and the test as it is now is marked out of %2, so it was an attempt at another version of it.</source>
        <translation>1 Versuch ist in der Übersicht, im Diagramm und in den Fragenzählungen nicht enthalten: Er wurde mit %1 Punkten bewertet, der Test in seiner jetzigen Form aber mit %2; es war also ein Versuch an einer anderen Fassung.</translation>
    </message>
    <message>
        <source>%3 attempts are left out of the summary, the chart and the question counts: they were marked out of %1, and the test as it is now is marked out of %2, so they were attempts at another version of it.</source>
        <translation>%3 Versuche sind in der Übersicht, im Diagramm und in den Fragenzählungen nicht enthalten: Sie wurden mit %1 Punkten bewertet, der Test in seiner jetzigen Form aber mit %2; es waren also Versuche an einer anderen Fassung.</translation>
    </message>
</context>
<context>
    <name>ClassResultsWindow</name>
    <message>
        <source>%1.%2</source>
        <comment>a number and its tenths</comment>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>Marked out of %1: an attempt at another version of the test, which is now marked out of %2.</source>
        <translation>Mit %1 Punkten bewertet: ein Versuch an einer anderen Fassung des Tests, der jetzt mit %2 Punkten bewertet wird.</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 Prüfling</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>%1 Prüflinge</translation>
    </message>
    <message>
        <source>Latest attempts by percent</source>
        <translation>Letzte Versuche nach Prozent</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>Count the attempts at other versions as well</source>
        <translation>Versuche an anderen Fassungen mitzählen</translation>
    </message>
    <message>
        <source>Reading the results files: %v of %m</source>
        <translation>Ergebnisdateien werden gelesen: %v von %m</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Prüflinge</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Prüfling</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>Unbeantwortet</translation>
    </message>
    <message>
        <source>Wrong or unanswered in the latest attempts, by question (the hardest first)</source>
        <translation>Falsch oder unbeantwortet in den letzten Versuchen, nach Frage (die schwierigsten zuerst)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Zusammen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Each candidate&apos;s results file lies beside the test: the candidate&apos;s name, a blank, the test&apos;s name and &quot;.txt&quot;. Where another test in the folder has a name that ends with this one&apos;s (&quot;Maths&quot; beside &quot;Advanced Maths&quot;), a file that could be either&apos;s belongs to the test with the longer name. Each candidate&apos;s latest attempt comes first, earlier ones below it; the summary, the chart and the question counts use the latest attempts. Dates and times are shown as the computer that wrote them wrote them. Results files are only read here, never changed.</source>
        <translation>Die Ergebnisdatei jedes Prüflings liegt neben dem Test: der Name des Prüflings, ein Leerzeichen, der Name des Tests und „.txt“. Wenn ein anderer Test im Ordner einen Namen hat, der auf den Namen dieses Tests endet („Mathe“ neben „Höhere Mathe“), gehört eine Datei, die zu beiden passen könnte, zum Test mit dem längeren Namen. Der letzte Versuch jedes Prüflings steht zuerst, frühere darunter; Übersicht, Diagramm und Fragenzählungen verwenden die letzten Versuche. Datum und Uhrzeit werden so angezeigt, wie der Computer sie geschrieben hat, der sie geschrieben hat. Ergebnisdateien werden hier nur gelesen, nie verändert.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Class results: %1</source>
        <translation>Klassenergebnisse: %1</translation>
    </message>
    <message>
        <source>This test has no questions, so there are no marks to sum up.</source>
        <translation>Dieser Test hat keine Fragen, also gibt es keine Punkte zusammenzufassen.</translation>
    </message>
    <message>
        <source>No results yet for this test.</source>
        <translation>Noch keine Ergebnisse für diesen Test.</translation>
    </message>
    <message>
        <source>No results yet for this version of the test.</source>
        <translation>Noch keine Ergebnisse für diese Fassung des Tests.</translation>
    </message>
    <message>
        <source>     Mean %1%     Median %2%     (latest attempts)</source>
        <translation>     Mittelwert %1 %     Median %2 %     (letzte Versuche)</translation>
    </message>
    <message>
        <source>     (%1 out of 0, without a percent)</source>
        <translation>     (%1 von 0, ohne Prozentwert)</translation>
    </message>
    <message>
        <source>1 attempt at another version of the test is counted with the rest: their question numbers may not be this version&apos;s.</source>
        <translation>1 Versuch an einer anderen Fassung des Tests wird mitgezählt: Seine Fragenummern stimmen vielleicht nicht mit dieser Fassung überein.</translation>
    </message>
    <message>
        <source>%1 attempts at other versions of the test are counted with the rest: their question numbers may not be this version&apos;s.</source>
        <translation>%1 Versuche an anderen Fassungen des Tests werden mitgezählt: Ihre Fragenummern stimmen vielleicht nicht mit dieser Fassung überein.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must end in .pdg (a game question file) or .pdt (a test)</source>
        <translation>%1 muss auf .pdg (eine Spielfragendatei) oder .pdt (ein Test) enden</translation>
    </message>
    <message>
        <source>%1 exists already; it is not overwritten</source>
        <translation>%1 gibt es schon; die Datei wird nicht überschrieben</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist</source>
        <translation>%1 kann nicht geschrieben werden: Der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>--export writes %1, not &quot;%2&quot;</source>
        <translation>--export schreibt %1, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 is written for game question files only</source>
        <translation>%1 wird nur für Spielfragendateien geschrieben</translation>
    </message>
    <message>
        <source>cannot read the test %1 (%2)</source>
        <translation>der Test %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>cannot read the game question file %1</source>
        <translation>die Spielfragendatei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Pondera: quiz games and multiple-choice tests for the classroom.</source>
        <translation>Pondera: Quizspiele und Multiple-Choice-Tests für den Unterricht.</translation>
    </message>
    <message>
        <source>Check the given files as the program reads them and print one line of JSON for each.</source>
        <translation>Die angegebenen Dateien so prüfen, wie das Programm sie liest, und für jede eine Zeile JSON ausgeben.</translation>
    </message>
    <message>
        <source>Open the file in the test runner, even a game question file.</source>
        <translation>Die Datei im Testprogramm öffnen, auch eine Spielfragendatei.</translation>
    </message>
    <message>
        <source>Open the test in the test runner with its live test: the class sits it in their browsers.</source>
        <translation>Den Test im Testprogramm mit seinem Live-Test öffnen: Die Klasse schreibt ihn im Browser.</translation>
    </message>
    <message>
        <source>Open the game question file in the game given by --game with the class&apos;s lobby: the class plays together from their own devices.</source>
        <translation>Die Fragedatei im mit --game angegebenen Spiel mit dem Warteraum der Klasse öffnen: Die Klasse spielt gemeinsam auf ihren eigenen Geräten.</translation>
    </message>
    <message>
        <source>The game the class plays: millionaire or vuz.</source>
        <translation>Das Spiel der Klasse: millionaire oder vuz.</translation>
    </message>
    <message>
        <source>The port of the live test or the class game (the first free from 8400 when not given).</source>
        <translation>Der Port des Live-Tests oder des Klassenspiels (ohne Angabe der erste freie ab 8400).</translation>
    </message>
    <message>
        <source>Print the class&apos;s results at the given test as CSV.</source>
        <translation>Die Ergebnisse der Klasse im angegebenen Test als CSV ausgeben.</translation>
    </message>
    <message>
        <source>Print the given game question file or test, as the editors print it, to a PDF file.</source>
        <translation>Die angegebene Spielfragendatei oder den Test so, wie die Editoren drucken, in eine PDF-Datei drucken.</translation>
    </message>
    <message>
        <source>Make this user&apos;s settings file, Data folder and copy of the samples as a start would, print where they are, and quit.</source>
        <translation>Einstellungsdatei, Data-Ordner und Kopie der Beispiele dieses Benutzers wie beim Start anlegen, ausgeben, wo sie liegen, und beenden.</translation>
    </message>
    <message>
        <source>Import the questions of a %1 file into a new game question file (OUT.pdg) or test (OUT.pdt), given after it; print what was left out and why.</source>
        <translation>Die Fragen einer %1-Datei in eine neue Spielfragendatei (OUT.pdg) oder einen neuen Test (OUT.pdt) importieren, der danach angegeben wird; ausgeben, was ausgelassen wurde und warum.</translation>
    </message>
    <message>
        <source>With --import: replace what a Pondera file cannot store with the closest letter, instead of leaving the question out.</source>
        <translation>Mit --import: Was eine Pondera-Datei nicht speichern kann, durch den nächstliegenden Buchstaben ersetzen, statt die Frage auszulassen.</translation>
    </message>
    <message>
        <source>With --import into a game question file: the level (easy, medium or difficult) of the questions whose file gives none; easy when not given.</source>
        <translation>Mit --import in eine Spielfragendatei: die Stufe (easy, medium oder difficult) der Fragen, deren Datei keine angibt; ohne Angabe easy.</translation>
    </message>
    <message>
        <source>Write the given game question file or test to standard output as %1.</source>
        <translation>Die angegebene Spielfragendatei oder den Test als %1 auf die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>A file to open, or the files to check.</source>
        <translation>Eine zu öffnende Datei oder die zu prüfenden Dateien.</translation>
    </message>
    <message>
        <source>--check needs at least one file</source>
        <translation>--check braucht mindestens eine Datei</translation>
    </message>
    <message>
        <source>--results needs one test file</source>
        <translation>--results braucht eine Testdatei</translation>
    </message>
    <message>
        <source>--print-pdf needs one game question file or test</source>
        <translation>--print-pdf braucht eine Spielfragendatei oder einen Test</translation>
    </message>
    <message>
        <source>--import needs a source file and one OUT.pdg or OUT.pdt</source>
        <translation>--import braucht eine Quelldatei und eine OUT.pdg oder OUT.pdt</translation>
    </message>
    <message>
        <source>--level takes easy, medium or difficult, not &quot;%1&quot;</source>
        <translation>--level nimmt easy, medium oder difficult, nicht „%1“</translation>
    </message>
    <message>
        <source>--export needs one game question file or test</source>
        <translation>--export braucht eine Spielfragendatei oder einen Test</translation>
    </message>
    <message>
        <source>--port needs a number from 1 to 65535</source>
        <translation>--port braucht eine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>--live needs one test file</source>
        <translation>--live braucht eine Testdatei</translation>
    </message>
    <message>
        <source>--class needs one game question file</source>
        <translation>--class braucht eine Fragedatei</translation>
    </message>
    <message>
        <source>--class needs --game millionaire or --game vuz</source>
        <translation>--class braucht --game millionaire oder --game vuz</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot read the test %1</source>
        <translation>der Test %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Connections</name>
    <message>
        <source>%1&apos;s turn. Choose a number:</source>
        <translation>%1 ist dran. Wählt eine Zahl:</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gewinnt.</translation>
    </message>
</context>
<context>
    <name>ConnectionsWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Feld %1, %2</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add question %1</source>
        <translation>Frage %1 hinzufügen</translation>
    </message>
    <message>
        <source>Change question %1</source>
        <translation>Frage %1 ändern</translation>
    </message>
    <message>
        <source>Delete question %1</source>
        <translation>Frage %1 löschen</translation>
    </message>
    <message>
        <source>Move question %1 to %2</source>
        <translation>Frage %1 an Stelle %2 verschieben</translation>
    </message>
    <message>
        <source>Insert file %1</source>
        <translation>Datei %1 einfügen</translation>
    </message>
    <message>
        <source>Import 1 question</source>
        <translation>1 Frage importieren</translation>
    </message>
    <message>
        <source>Import %1 questions</source>
        <translation>%1 Fragen importieren</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Change options</source>
        <translation>Optionen ändern</translation>
    </message>
</context>
<context>
    <name>EditorFrame</name>
    <message>
        <source>&amp;Games Editor</source>
        <translation>&amp;Spiele-Editor</translation>
    </message>
    <message>
        <source>&amp;Multiple-choice Tests</source>
        <translation>&amp;Multiple-Choice-Tests</translation>
    </message>
    <message>
        <source>&amp;About Pondera</source>
        <translation>Ü&amp;ber Pondera</translation>
    </message>
    <message>
        <source>&amp;Move Question</source>
        <translation>Frage &amp;verschieben</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Multiple-choice Test Editor</source>
        <translation>Editor für &amp;Multiple-Choice-Tests</translation>
    </message>
    <message>
        <source>New Question</source>
        <translation>Neue Frage</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Frage löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Expor&amp;t…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Neue Frage</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>Frage &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Insert File</source>
        <translation>Datei &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>&amp;Nächste Frage</translation>
    </message>
    <message>
        <source>&amp;Previous Question</source>
        <translation>&amp;Vorige Frage</translation>
    </message>
    <message>
        <source>&amp;First Question</source>
        <translation>&amp;Erste Frage</translation>
    </message>
    <message>
        <source>&amp;Last Question</source>
        <translation>&amp;Letzte Frage</translation>
    </message>
    <message>
        <source>Foreign &amp;Characters</source>
        <translation>&amp;Fremdzeichen</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Symbole</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>EditorHelpDialog</name>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Games Editor</source>
        <translation>Spiele-Editor</translation>
    </message>
    <message>
        <source>Multiple-Choice Test Editor</source>
        <translation>Multiple-Choice-Test-Editor</translation>
    </message>
    <message>
        <source>About Pondera</source>
        <translation>Über Pondera</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Write the questions as:</source>
        <translation>Fragen schreiben als:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FeedBackFormDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GameFileDocument</name>
    <message>
        <source> Question %1 of %2</source>
        <translation> Frage %1 von %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation>Option 3</translation>
    </message>
    <message>
        <source>Option 4</source>
        <translation>Option 4</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>Datei einfügen</translation>
    </message>
    <message>
        <source>     Can&apos;t find file !       </source>
        <translation>     Datei nicht gefunden!       </translation>
    </message>
    <message>
        <source>     File too big!       </source>
        <translation>     Datei zu groß!       </translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GameWindowFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close file</source>
        <translation>Datei s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Play with the class…</source>
        <translation>Mit der &amp;Klasse spielen…</translation>
    </message>
</context>
<context>
    <name>GetName2Dialog</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GetNameDialog</name>
    <message>
        <source>That&apos;s the best score so far.</source>
        <translation>Das ist der beste Punktestand bisher.</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Millionaire</source>
        <translation>Millionaire</translation>
    </message>
    <message>
        <source>At the Races</source>
        <translation>Pferderennen</translation>
    </message>
    <message>
        <source>Snakes and Ladders</source>
        <translation>Schlangen und Leitern</translation>
    </message>
    <message>
        <source>Vuz Ivu&apos;v aze Zazid</source>
        <translation>Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>About Pondera</source>
        <translation>Über Pondera</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>&amp;Connections</translation>
    </message>
    <message>
        <source>&amp;Millionaire</source>
        <translation>&amp;Millionaire</translation>
    </message>
    <message>
        <source>&amp;At the races</source>
        <translation>Pferde&amp;rennen</translation>
    </message>
    <message>
        <source>&amp;Snakes and Ladders</source>
        <translation>Schlangen und &amp;Leitern</translation>
    </message>
    <message>
        <source>&amp;Vuz Ivu&apos;v aze Zazid</source>
        <translation>&amp;Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>About &amp;Pondera</source>
        <translation>Über &amp;Pondera</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&quot;Pondera&quot; consists of five motivating quiz games, three for
two players: Connections, Snakes and Ladders and At the Races,
and two for one player: Millionaire and Vuz Ivu&apos;v aze Zazid.

Twelve sample quizzes are provided: English 1, 2 and 3, French
1 and 2, German 1 and 2, Primary Maths, British social history,
Football, Pop Music, and General Knowledge.

Press Ctrl-E to access the Editor where you can make up your
own quizzes on any subject, at any level and in any language.
Foreign characters, mathematical symbols, etc. are available.</source>
        <translation>„Pondera“ besteht aus fünf motivierenden Quizspielen: drei
für zwei Spieler (Connections, Schlangen und Leitern und
Pferderennen) und zwei für einen Spieler (Millionaire und
Vuz Ivu&apos;v aze Zazid).

Zwölf Beispielquiz sind dabei: English 1, 2 und 3, French
1 und 2, German 1 und 2, Primary Maths, British social
history, Football, Pop Music und General Knowledge.

Mit Strg-E gelangen Sie in den Editor, wo Sie eigene Quiz
zu jedem Thema, auf jedem Niveau und in jeder Sprache
erstellen können. Fremdzeichen, mathematische Symbole usw.
stehen zur Verfügung.</translation>
    </message>
    <message>
        <source>&quot;Connections&quot;

This game is similar to the TV quiz programme &quot;Blockbusters&quot;.
The object of the game is to make a continuous chain of colour
from one side of the board to the other and to stop your
opponent doing the same.

One player has to connect from one side to the other, the other
player from top to bottom.  Players choose which box they wish to
play for, and have to answer a question correctly to win it.</source>
        <translation>„Connections“

Dieses Spiel ähnelt der Fernseh-Quizshow „Blockbusters“.
Ziel ist es, eine durchgehende Kette in der eigenen Farbe
von einer Seite des Spielbretts zur anderen zu bilden und
den Gegner daran zu hindern.

Ein Spieler muss von links nach rechts verbinden, der
andere von oben nach unten. Die Spieler wählen ein Feld
und müssen eine Frage richtig beantworten, um es zu
gewinnen.</translation>
    </message>
    <message>
        <source>&quot;Millionaire&quot;

Based on the TV programme &quot;Who wants to be a millionaire?&quot;,
this game offers players the chance to win £1 million (only
pretend!).  Each correctly answered question wins more money,
but a wrong answer can lose it all.  Once £1000 is reached, this
sum is guaranteed.  Likewise £32,000.

You can &quot;take the money&quot; you have won at any time, and you
have three &quot;Lifelines&quot; (optional) to help you - &quot;Do a survey&quot;,
&quot;Ask the expert&quot; and &quot;Cut the odds&quot;.  Each &quot;Lifeline&quot; can only be
used once.</source>
        <translation>„Millionaire“

Nach dem Vorbild der Fernsehshow „Wer wird Millionär?“
können die Spieler hier 1 Million Pfund gewinnen (nur zum
Schein!). Jede richtige Antwort bringt mehr Geld, doch
eine falsche Antwort kann alles kosten. Sind 1000 £
erreicht, ist diese Summe sicher, ebenso 32.000 £.

Sie können das gewonnene Geld jederzeit nehmen und haben
drei Joker (wahlweise): die Umfrage, den Rat des Experten
und das Streichen zweier falscher Antworten. Jeder Joker
gilt nur einmal.</translation>
    </message>
    <message>
        <source>&quot;At the Races&quot;

Two players choose their horses and race against each other.

Each correctly answered question allows that player&apos;s horse to
run a little faster than the other horse.  An incorrect answer,
however, means that that player&apos;s horse will be left behind.

About five correct answers is normally enough to win a race.</source>
        <translation>„Pferderennen“

Zwei Spieler wählen ihre Pferde und treten gegeneinander
an.

Mit jeder richtigen Antwort läuft das Pferd des Spielers
etwas schneller als das andere. Eine falsche Antwort
dagegen lässt sein Pferd zurückfallen.

Meist genügen etwa fünf richtige Antworten, um ein Rennen
zu gewinnen.</translation>
    </message>
    <message>
        <source>&quot;Snakes and Ladders&quot;

The traditional dice game, but with a difference.  Before you can
go up a ladder you have to answer a question correctly.  And
you can avoid going down a snake the same way.

&quot;Settings&quot; allows you to choose a one or two dice game and
whether it is necessary to throw the exact number to finish the
game.</source>
        <translation>„Schlangen und Leitern“

Das klassische Würfelspiel, aber mit einem Unterschied:
Bevor man eine Leiter hinaufsteigt, muss man eine Frage
richtig beantworten. Auf dieselbe Weise kann man einer
Schlange entgehen.

In den Einstellungen des Spiels wählen Sie, ob mit einem
oder zwei Würfeln gespielt wird und ob man zum Ziel genau
die passende Zahl würfeln muss.</translation>
    </message>
    <message>
        <source>  &quot;Vuz Ivu&apos;v aze Zazid&quot;

  Double your (pretend) money with each question correctly
  answered.  Keep going until you get one wrong.

  You are allowed to pass on up to five questions (see &quot;Options&quot;).
  The time limit can be set to 4, 5 or 6 minutes, or you can opt
  for no time limit (see &quot;Options&quot;).

  Is there really no limit to the amount of money you can win?
  You&apos;ll have to do pretty well to find out!</source>
        <translation>  „Vuz Ivu&apos;v aze Zazid“

  Verdoppeln Sie Ihr (Spiel-)Geld mit jeder richtig
  beantworteten Frage. Spielen Sie weiter, bis eine
  Antwort falsch ist.

  Bis zu fünf Fragen dürfen Sie auslassen (siehe
  Optionen). Die Zeit lässt sich auf 4, 5 oder 6 Minuten
  begrenzen, oder Sie spielen ohne Zeitlimit (siehe
  Optionen).

  Gibt es wirklich keine Grenze für den Gewinn? Das finden
  Sie nur heraus, wenn Sie richtig gut spielen!</translation>
    </message>
    <message>
        <source>Games Editor

Enter a question followed by the correct answer. Then enter three
incorrect answers.  The computer will randomise the order of the
answers each time the games are played.

You must enter at least five questions in each category - Easy,
Medium and Difficult. The more questions you enter, the more
times the games can be played before questions start to repeat.

Foreign characters and symbols not available on the keyboard can
be made available by clicking on &quot;Show Foreign Characters&quot; or 
&quot;Show Symbols&quot;.</source>
        <translation>Spiele-Editor

Geben Sie eine Frage und danach die richtige Antwort ein, dann
drei falsche Antworten. Der Computer mischt die Reihenfolge
der Antworten bei jedem Spiel neu.

In jeder Stufe – Leicht, Mittel und Schwer – müssen Sie
mindestens fünf Fragen eingeben. Je mehr Fragen Sie eingeben,
desto öfter kann gespielt werden, bevor sich Fragen
wiederholen.

Zeichen und Symbole, die nicht auf der Tastatur sind,
erreichen Sie über „Fremdzeichen zeigen“ und „Symbole zeigen“.</translation>
    </message>
    <message>
        <source>Games Editor

Save the file in a location that will be accessible to pupils playing
the games.  You can reload the file at any time to add questions
or make alterations.

Files may be amalgamated by loading one file, then going to &quot;Edit&quot;
and selecting &quot;Insert File&quot; to load a second file.</source>
        <translation>Spiele-Editor

Speichern Sie die Datei an einem Ort, auf den die spielenden
Schüler zugreifen können. Sie können die Datei jederzeit
wieder laden, um Fragen hinzuzufügen oder zu ändern.

Dateien lassen sich zusammenführen: Laden Sie eine Datei und
wählen Sie dann im Menü „Bearbeiten“ den Befehl „Datei
einfügen“, um eine zweite Datei zu laden.</translation>
    </message>
    <message>
        <source>Multiple-Choice Test Editor

Before you start to write a test, you should decide where it is to
be saved.  Choose a location that will be accessible to candidates.
It is advisable to create a folder specifically for each test, as other
information will be stored in the same folder, e.g. any pictures you
wish to use in the test, candidates&apos; results, etc.

Before you start writing the questions, you will also be given some
options, such as how the test should be marked, and whether the
candidate should be given immediate feedback.</source>
        <translation>Multiple-Choice-Test-Editor

Bevor Sie einen Test schreiben, legen Sie fest, wo er
gespeichert wird. Wählen Sie einen Ort, auf den die Prüflinge
zugreifen können. Am besten legen Sie für jeden Test einen
eigenen Ordner an, denn dort werden auch andere Daten
abgelegt, z. B. Bilder für den Test, die Ergebnisse der
Prüflinge usw.

Bevor Sie die Fragen schreiben, stellen Sie außerdem einige
Optionen ein, etwa wie der Test bewertet wird und ob der
Prüfling sofort eine Rückmeldung erhält.</translation>
    </message>
    <message>
        <source>Multiple-Choice Test Editor

Two types of question are available: true/false and multiple choice.

In the multiple choice option you can offer up to five possible
answers, any number of which can be correct, and you can tell the
candidate how many are correct, or this can be left open.

Always enter the correct answer(s) first, followed by the incorrect
answers.  The computer will randomise the order of these each
time the test is used.</source>
        <translation>Multiple-Choice-Test-Editor

Es gibt zwei Fragetypen: Richtig/Falsch und Multiple Choice.

Bei Multiple Choice können Sie bis zu fünf Antworten anbieten,
von denen beliebig viele richtig sein dürfen. Sie können dem
Prüfling sagen, wie viele richtig sind, oder es offenlassen.

Geben Sie immer zuerst die richtige(n) Antwort(en) ein, danach
die falschen. Der Computer mischt ihre Reihenfolge bei jedem
Durchgang neu.</translation>
    </message>
    <message>
        <source>Multiple-Choice Test Editor

Foreign characters and symbols not available on the keyboard can
be made available by clicking on &quot;Show Foreign Characters&quot; or
&quot;Show Symbols&quot;.

New questions can be inserted at any point, and their order can be
changed using &quot;Move Question&quot; from the &quot;Edit&quot; menu.

Files may be amalgamated by loading one file, then going to &quot;Edit&quot;
and selecting &quot;Insert File&quot; to load a second file.</source>
        <translation>Multiple-Choice-Test-Editor

Zeichen und Symbole, die nicht auf der Tastatur sind,
erreichen Sie über „Fremdzeichen zeigen“ und „Symbole zeigen“.

Neue Fragen lassen sich an jeder Stelle einfügen; ihre
Reihenfolge ändern Sie mit „Frage verschieben“ im Menü
„Bearbeiten“.

Dateien lassen sich zusammenführen: Laden Sie eine Datei und
wählen Sie dann im Menü „Bearbeiten“ den Befehl „Datei
einfügen“, um eine zweite Datei zu laden.</translation>
    </message>
    <message>
        <source>Multiple-Choice Tests

You can include a picture as part of a question, either by pasting
one in the picture box or by loading one from a location on your
computer.  The picture can be made to fit the frame or, if it is
smaller than the frame, be centralised. Pictures will be saved in the
same location as the question file.

When the candidate has completed the test, immediate feedback
will be given and/or the candidate&apos;s performance will be saved to
file, according to the choices you have made under &quot;Options&quot;.</source>
        <translation>Multiple-Choice-Tests

Eine Frage kann ein Bild enthalten: Fügen Sie es in das
Bildfeld ein oder laden Sie es von Ihrem Computer. Das Bild
kann an den Rahmen angepasst oder, wenn es kleiner ist,
zentriert werden. Bilder werden am selben Ort wie die
Fragendatei gespeichert.

Hat der Prüfling den Test beendet, erhält er sofort eine
Rückmeldung und/oder seine Leistung wird in einer Datei
gespeichert – je nachdem, was Sie unter den Optionen gewählt
haben.</translation>
    </message>
    <message>
        <source>Multiple-Choice Tests

The file containing details of the candidate&apos;s performance will be
found in the same folder as the test itself, under the name
&apos;candidate&apos;s name test name&apos;, and can be opened with a double
click.

The file records the date and time of the test, the marks achieved,
the questions incorrectly answered and any questions unanswered.

If the candidate attempts the same test more than once, details
of all attempts will be kept in the file.</source>
        <translation>Multiple-Choice-Tests

Die Datei mit den Ergebnissen des Prüflings liegt im selben
Ordner wie der Test, unter dem Namen „Name des Prüflings Name
des Tests“, und lässt sich per Doppelklick öffnen.

Sie enthält Datum und Uhrzeit des Tests, die erreichten
Punkte, die falsch beantworteten und die unbeantworteten
Fragen.

Macht ein Prüfling denselben Test mehrmals, werden alle
Versuche in der Datei festgehalten.</translation>
    </message>
    <message>
        <source>About &quot;Pondera&quot;

Quiz games for the classroom: Connections, Snakes and
Ladders and At the Races for two players or teams,
Millionaire and Vuz Ivu&apos;v aze Zazid for one.

The questions come from quiz files that you can make up
yourself: press Ctrl-E on the games menu for the Editor.

&quot;Multiple-Choice Tests&quot; on the File menu leads to the tests.
</source>
        <translation>Über „Pondera“

Quizspiele für den Unterricht: Connections, Schlangen und
Leitern und Pferderennen für zwei Spieler oder Teams,
Millionaire und Vuz Ivu&apos;v aze Zazid für einen.

Die Fragen stammen aus Quizdateien, die Sie selbst
erstellen können: Drücken Sie im Spielemenü Strg-E für den
Editor.

„Multiple-Choice-Tests“ im Menü „Datei“ führt zu den
Tests.
</translation>
    </message>
    <message>
        <source>About &quot;Pondera&quot;

The Games Editor makes up the quiz files (.pdg) that the
five games ask their questions from.  The Multiple-Choice
Test Editor writes the tests (.pdt) that candidates sit on
the test screen, and keeps their results beside them.

Both editors offer foreign characters and symbols, and
print what they have made.
</source>
        <translation>Über „Pondera“

Der Spiele-Editor erstellt die Quizdateien (.pdg), aus denen
die fünf Spiele ihre Fragen nehmen. Der
Multiple-Choice-Test-Editor schreibt die Tests (.pdt), die
Prüflinge am Bildschirm ablegen, und speichert ihre Ergebnisse
daneben.

Beide Editoren bieten Fremdzeichen und Symbole und drucken,
was Sie erstellt haben.
</translation>
    </message>
</context>
<context>
    <name>HelpWindowBase</name>
    <message>
        <source>Pondera Help</source>
        <translation>Pondera-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>1 question</source>
        <translation>1 Frage</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 Fragen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Level when the file gives none:</source>
        <translation>Stufe ohne Angabe:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>replace what cannot be stored with the closest letter</source>
        <translation>nicht Speicherbares durch den ähnlichsten Buchstaben ersetzen</translation>
    </message>
    <message>
        <source>What is left out or changed, and why:</source>
        <translation>Was weggelassen oder geändert wird, und warum:</translation>
    </message>
    <message>
        <source>What is left out or changed, and why</source>
        <translation>Was weggelassen oder geändert wird, und warum</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>To import: %1</source>
        <translation>Zu importieren: %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Weggelassen: %1</translation>
    </message>
    <message>
        <source>Nothing is left out.</source>
        <translation>Nichts wird weggelassen.</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>the question is not finished: it has no options</source>
        <translation>die Frage ist nicht fertig: Sie hat keine Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>the question is not finished: it has no ANSWER line</source>
        <translation>die Frage ist nicht fertig: Sie hat keine ANSWER-Zeile</translation>
    </message>
    <message>
        <source>an ANSWER line with no question before it</source>
        <translation>eine ANSWER-Zeile ohne Frage davor</translation>
    </message>
    <message>
        <source>the question has no options</source>
        <translation>die Frage hat keine Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>its ANSWER line (line %1) does not give one letter</source>
        <translation>ihre ANSWER-Zeile (Zeile %1) nennt nicht genau einen Buchstaben</translation>
    </message>
    <message>
        <source>the question has only one option</source>
        <translation>die Frage hat nur eine Antwortmöglichkeit</translation>
    </message>
    <message>
        <source>the answer letter %1 is not one of the question&apos;s options</source>
        <translation>der Antwortbuchstabe %1 gehört zu keiner Antwortmöglichkeit der Frage</translation>
    </message>
    <message>
        <source>two options have the letter %1</source>
        <translation>zwei Antwortmöglichkeiten haben den Buchstaben %1</translation>
    </message>
    <message>
        <source>a quoted cell is not closed; the rest of the file was not read</source>
        <translation>eine Zelle in Anführungszeichen ist nicht geschlossen; der Rest der Datei wurde nicht gelesen</translation>
    </message>
    <message>
        <source>the row has %1 cells; a question has at most 6: the question, the correct answer, three wrong answers and a level</source>
        <translation>die Zeile hat %1 Zellen; eine Frage hat höchstens 6: die Frage, die richtige Antwort, drei falsche Antworten und eine Stufe</translation>
    </message>
    <message>
        <source>the level &quot;%1&quot; is not Easy, Medium, Difficult, 1, 2 or 3</source>
        <translation>die Stufe „%1“ ist nicht Easy, Medium, Difficult, 1, 2 oder 3</translation>
    </message>
    <message>
        <source>the row has no correct answer</source>
        <translation>die Zeile hat keine richtige Antwort</translation>
    </message>
    <message>
        <source>GIFT, for a learning platform</source>
        <translation>GIFT, für eine Lernplattform</translation>
    </message>
    <message>
        <source>Moodle XML, for a learning platform</source>
        <translation>Moodle XML, für eine Lernplattform</translation>
    </message>
    <message>
        <source>CSV, for a spreadsheet</source>
        <translation>CSV, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Questions (%1)</source>
        <translation>Fragen (%1)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 (game question files only)</source>
        <translation>%1 (nur Fragendateien der Spiele)</translation>
    </message>
    <message>
        <source>%1 cannot be read: there is no such file.</source>
        <translation>%1 kann nicht gelesen werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB; Pondera reads files of questions of up to 16 MiB.</source>
        <translation>%1 ist größer als 16 MiB; Pondera liest Fragendateien bis 16 MiB.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it holds bytes that are no text in UTF-8, UTF-16 or Windows-1252.</source>
        <translation>%1 ist keine Textdatei: Sie enthält Bytes, die weder in UTF-8 noch in UTF-16 noch in Windows-1252 Text sind.</translation>
    </message>
    <message>
        <source>%1 is not a file of questions Pondera knows: it reads %2.</source>
        <translation>%1 ist keine Fragendatei, die Pondera kennt: Es liest %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file, then what is wrong with it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>a true/false question; a game question has one correct answer and three wrong ones</source>
        <translation>eine Richtig/Falsch-Frage; eine Spielfrage hat eine richtige und drei falsche Antworten</translation>
    </message>
    <message>
        <source>has 1 correct answer; a game question needs 1</source>
        <translation>hat 1 richtige Antwort; eine Spielfrage braucht 1</translation>
    </message>
    <message>
        <source>has %1 correct answers; a game question needs 1</source>
        <translation>hat %1 richtige Antworten; eine Spielfrage braucht 1</translation>
    </message>
    <message>
        <source>has 1 wrong answer; a game question needs 3</source>
        <translation>hat 1 falsche Antwort; eine Spielfrage braucht 3</translation>
    </message>
    <message>
        <source>has %1 wrong answers; a game question needs 3</source>
        <translation>hat %1 falsche Antworten; eine Spielfrage braucht 3</translation>
    </message>
    <message>
        <source>the list is full: it holds %1 questions at most</source>
        <translation>die Liste ist voll: Sie fasst höchstens %1 Fragen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a level and its count of questions</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 needs %2 more</source>
        <translation>%1 braucht noch %2</translation>
    </message>
    <message>
        <source>For a full game every level needs %1 questions: %2.</source>
        <translation>Für ein volles Spiel braucht jede Stufe %1 Fragen: %2.</translation>
    </message>
    <message>
        <source>The games cannot play this quiz: it has no %1 questions, and every level needs at least 1 (%2).</source>
        <translation>Die Spiele können dieses Quiz nicht spielen: Es hat keine Fragen der Stufe %1, und jede Stufe braucht mindestens 1 (%2).</translation>
    </message>
    <message>
        <source>The games will say there are not enough questions (%1).</source>
        <translation>Die Spiele werden melden, dass es zu wenige Fragen gibt (%1).</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>eine Aufsatzfrage</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>eine numerische Frage</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>eine Zuordnungsfrage</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>eine Kurzantwortfrage</translation>
    </message>
    <message>
        <source>the answers do not begin with &quot;=&quot; or &quot;~&quot;</source>
        <translation>die Antworten beginnen nicht mit „=“ oder „~“</translation>
    </message>
    <message>
        <source>the weight of answer %1 is not a percentage from -100 to 100</source>
        <translation>die Gewichtung von Antwort %1 ist kein Prozentsatz von -100 bis 100</translation>
    </message>
    <message>
        <source>no answer is marked correct</source>
        <translation>keine Antwort ist als richtig markiert</translation>
    </message>
    <message>
        <source>the title is not closed with &quot;::&quot;</source>
        <translation>der Titel ist nicht mit „::“ geschlossen</translation>
    </message>
    <message>
        <source>a text with no answers (a description)</source>
        <translation>ein Text ohne Antworten (eine Beschreibung)</translation>
    </message>
    <message>
        <source>the answers are not closed with &quot;}&quot;</source>
        <translation>die Antworten sind nicht mit „}“ geschlossen</translation>
    </message>
    <message>
        <source>several questions with no blank line between them; a blank line separates GIFT questions</source>
        <translation>mehrere Fragen ohne Leerzeile dazwischen; eine Leerzeile trennt GIFT-Fragen</translation>
    </message>
    <message>
        <source>a random matching question</source>
        <translation>eine zufällige Zuordnungsfrage</translation>
    </message>
    <message>
        <source>an embedded-answers (cloze) question</source>
        <translation>eine Lückentextfrage (Cloze)</translation>
    </message>
    <message>
        <source>a description with no answers</source>
        <translation>eine Beschreibung ohne Antworten</translation>
    </message>
    <message>
        <source>a calculated question</source>
        <translation>eine berechnete Frage</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>eine Lückenwortfrage</translation>
    </message>
    <message>
        <source>a drag-and-drop question</source>
        <translation>eine Drag-and-Drop-Frage</translation>
    </message>
    <message>
        <source>an ordering question</source>
        <translation>eine Reihenfolgefrage</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;</source>
        <translation>eine Frage vom Typ „%1“</translation>
    </message>
    <message>
        <source>the true/false question does not say which answer is correct</source>
        <translation>die Richtig/Falsch-Frage sagt nicht, welche Antwort richtig ist</translation>
    </message>
    <message>
        <source>the question has no answers</source>
        <translation>die Frage hat keine Antworten</translation>
    </message>
    <message>
        <source>the file declares a document type of its own, which Moodle XML does not have; Pondera does not read it.</source>
        <translation>die Datei erklärt einen eigenen Dokumenttyp, den Moodle XML nicht hat; Pondera liest sie nicht.</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: it holds &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>die Datei ist kein Moodle XML: Sie enthält &lt;%1&gt;, nicht &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: %1 at line %2.</source>
        <translation>die Datei ist kein Moodle XML: %1 in Zeile %2.</translation>
    </message>
    <message>
        <source>the file is not well-formed XML from here (%1); the rest was not read</source>
        <translation>die Datei ist ab hier kein wohlgeformtes XML (%1); der Rest wurde nicht gelesen</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: it has no &lt;quiz&gt;.</source>
        <translation>die Datei ist kein Moodle XML: Sie hat kein &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the character %1 (%2)</source>
        <translation>das Zeichen %1 (%2)</translation>
    </message>
    <message>
        <source>holds %1, which a Pondera file cannot store</source>
        <translation>enthält %1; das kann eine Pondera-Datei nicht speichern</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>aus %1 wurde %2</translation>
    </message>
    <message>
        <source>is %1 characters long, more than the %2 an editor&apos;s box holds</source>
        <translation>ist %1 Zeichen lang, mehr als die %2, die ein Feld des Editors fasst</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot;</source>
        <translation>die Antwort „%1“</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>die Frage</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the part of a question, then what is wrong with it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>answer %1 has no text</source>
        <translation>Antwort %1 hat keinen Text</translation>
    </message>
    <message>
        <source>has no question text</source>
        <translation>hat keinen Fragetext</translation>
    </message>
    <message>
        <source>its lines were joined onto one line</source>
        <translation>ihre Zeilen wurden zu einer Zeile zusammengefügt</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 kommt mehrmals vor</translation>
    </message>
    <message>
        <source>%1 imported, %2 left out</source>
        <translation>%1 importiert, %2 weggelassen</translation>
    </message>
    <message>
        <source>the file holds no questions</source>
        <translation>die Datei enthält keine Fragen</translation>
    </message>
    <message>
        <source>Feedback in the file was not taken in.</source>
        <translation>Rückmeldungen aus der Datei wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Pictures and files in the questions were not taken in.</source>
        <translation>Bilder und Dateien in den Fragen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>%1; Pondera asks multiple-choice and true/false questions only</source>
        <translation>%1; Pondera stellt nur Multiple-Choice- und Richtig/Falsch-Fragen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Pondera will speak this language from its next start.</source>
        <translation>Pondera spricht diese Sprache ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>That is not the code on the board. Please try again.</source>
        <translation>Das ist nicht der Code an der Tafel. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please wait a minute, then try again.</source>
        <translation>Zu viele falsche Codes. Bitte warte eine Minute und versuch es dann noch einmal.</translation>
    </message>
    <message>
        <source>Please type your name (letters, numbers and blanks).</source>
        <translation>Bitte gib deinen Namen ein (Buchstaben, Ziffern und Leerzeichen).</translation>
    </message>
    <message>
        <source>Someone has already joined with this name. Please type another.</source>
        <translation>Jemand ist schon mit diesem Namen beigetreten. Bitte gib einen anderen ein.</translation>
    </message>
    <message>
        <source>The class is full: no more pupils can join this test.</source>
        <translation>Die Klasse ist voll: Es können keine weiteren Schüler beitreten.</translation>
    </message>
    <message>
        <source>The test is over.</source>
        <translation>Der Test ist vorbei.</translation>
    </message>
    <message>
        <source>The test has not started yet.</source>
        <translation>Der Test hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>You have finished this test.</source>
        <translation>Du hast diesen Test beendet.</translation>
    </message>
    <message>
        <source>Please join the test first.</source>
        <translation>Bitte tritt zuerst dem Test bei.</translation>
    </message>
    <message>
        <source>Joining is paused for a moment. Please try again in a minute.</source>
        <translation>Der Beitritt ist kurz angehalten. Bitte versuch es in einer Minute noch einmal.</translation>
    </message>
    <message>
        <source>The request could not be understood.</source>
        <translation>Die Anfrage konnte nicht verstanden werden.</translation>
    </message>
    <message>
        <source>The request is too large.</source>
        <translation>Die Anfrage ist zu groß.</translation>
    </message>
    <message>
        <source>There is no such page.</source>
        <translation>Diese Seite gibt es nicht.</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>Bilddatei nicht gefunden</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Pondera live test</source>
        <translation>Pondera-Live-Test</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgegangen. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The connection to the teacher&apos;s computer was lost. Your answers are kept; trying again…</source>
        <translation>Die Verbindung zum Computer der Lehrkraft ist unterbrochen. Deine Antworten bleiben erhalten; neuer Versuch …</translation>
    </message>
    <message>
        <source>Join the test</source>
        <translation>Am Test teilnehmen</translation>
    </message>
    <message>
        <source>Code on the board</source>
        <translation>Code an der Tafel</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Hello, %1.</source>
        <translation>Hallo %1!</translation>
    </message>
    <message>
        <source>Wait for your teacher to start the test.</source>
        <translation>Warte, bis deine Lehrkraft den Test startet.</translation>
    </message>
    <message>
        <source>The question&apos;s picture</source>
        <translation>Bild zur Frage</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>You have finished the test.</source>
        <translation>Du hast den Test beendet.</translation>
    </message>
    <message>
        <source>Your answers have been handed in.</source>
        <translation>Deine Antworten sind abgegeben.</translation>
    </message>
    <message>
        <source>Your feedback will show here when your teacher ends the test.</source>
        <translation>Deine Rückmeldung erscheint hier, wenn deine Lehrkraft den Test beendet.</translation>
    </message>
    <message>
        <source>Your teacher has stopped the test.</source>
        <translation>Deine Lehrkraft hat den Test beendet.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurückgehen</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the code of the page&apos;s language: fr, de, es</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>LiveTestWindow</name>
    <message>
        <source>Live test</source>
        <translation>Live-Test</translation>
    </message>
    <message>
        <source>Someone is guessing the code</source>
        <translation>Jemand versucht, den Code zu erraten</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Show each pupil&apos;s feedback as soon as they finish</source>
        <translation>Rückmeldung gleich nach der Abgabe zeigen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Let back in</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>Open this address and join with the code:</source>
        <translation>Diese Adresse öffnen und mit dem Code beitreten:</translation>
    </message>
    <message>
        <source>The live test cannot use port %1.</source>
        <translation>Der Live-Test kann Port %1 nicht verwenden.</translation>
    </message>
    <message>
        <source>The live test cannot find a free port.</source>
        <translation>Der Live-Test findet keinen freien Port.</translation>
    </message>
    <message>
        <source>Live test: %1</source>
        <translation>Live-Test: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>1 pupil has not finished the test.

Yes: record their answers as they stand.
No: drop their attempts.
Cancel: let them go on.</source>
        <translation>1 Schüler ist mit dem Test nicht fertig.

Ja: seine Antworten so speichern, wie sie sind.
Nein: seinen Versuch verwerfen.
Abbrechen: ihn weitermachen lassen.</translation>
    </message>
    <message>
        <source>%1 pupils have not finished the test.

Yes: record their answers as they stand.
No: drop their attempts.
Cancel: let them go on.</source>
        <translation>%1 Schüler sind mit dem Test nicht fertig.

Ja: ihre Antworten so speichern, wie sie sind.
Nein: ihre Versuche verwerfen.
Abbrechen: sie weitermachen lassen.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source> (not recorded)</source>
        <translation> (nicht gespeichert)</translation>
    </message>
    <message>
        <source>May join again</source>
        <translation>Darf wieder beitreten</translation>
    </message>
    <message>
        <source>Name refused: in use</source>
        <translation>Name abgelehnt: schon vergeben</translation>
    </message>
    <message>
        <source>%1 joined, %2 finished</source>
        <translation>%1 beigetreten, %2 fertig</translation>
    </message>
    <message>
        <source>Press Start when the class is ready.</source>
        <translation>Drücken Sie Starten, wenn die Klasse bereit ist.</translation>
    </message>
    <message>
        <source>The class is answering.</source>
        <translation>Die Klasse antwortet.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Beendet.</translation>
    </message>
    <message>
        <source> The journal in the Data folder cannot be written.</source>
        <translation> Das Protokoll im Data-Ordner kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>You scored %1 out of %2</source>
        <translation>Du hast %1 von %2 Punkten</translation>
    </message>
    <message>
        <source>Answer incorrect:</source>
        <translation>Falsche Antwort:</translation>
    </message>
    <message>
        <source>Answers incorrect:</source>
        <translation>Falsche Antworten:</translation>
    </message>
    <message>
        <source>true.</source>
        <translation>wahr.</translation>
    </message>
    <message>
        <source>false.</source>
        <translation>falsch.</translation>
    </message>
    <message>
        <source>Correct answer: </source>
        <translation>Richtige Antwort: </translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Question unanswered:</source>
        <translation>Unbeantwortete Frage:</translation>
    </message>
    <message>
        <source>Questions unanswered:</source>
        <translation>Unbeantwortete Fragen:</translation>
    </message>
</context>
<context>
    <name>McTestWindow</name>
    <message>
        <source>Multiple-Choice Test</source>
        <translation>Multiple-Choice-Test</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Live test…</source>
        <translation>Live-Test…</translation>
    </message>
    <message>
        <source>  True</source>
        <translation>  Wahr</translation>
    </message>
    <message>
        <source>  False</source>
        <translation>  Falsch</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load test</source>
        <translation>Test &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Close test</source>
        <translation>Test &amp;schließen</translation>
    </message>
    <message>
        <source>Class &amp;results…</source>
        <translation>Klassen&amp;ergebnisse…</translation>
    </message>
    <message>
        <source>Li&amp;ve test…</source>
        <translation>Li&amp;ve-Test…</translation>
    </message>
    <message>
        <source>&amp;Pondera Games</source>
        <translation>&amp;Pondera-Spiele</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Pondera</source>
        <translation>Ü&amp;ber Pondera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Multi-Choice Test Files</source>
        <translation>Multiple-Choice-Testdateien</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Pondera-Dateien</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Multiple-Choice Tests</source>
        <translation>&amp;Multiple-Choice-Tests</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Snakes and Ladders</source>
        <translation>Schlangen und Leitern</translation>
    </message>
    <message>
        <source>At the races</source>
        <translation>Pferderennen</translation>
    </message>
    <message>
        <source>Millionaire</source>
        <translation>Millionaire</translation>
    </message>
    <message>
        <source>Vuz Ivu&apos;v aze Zazid</source>
        <translation>Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>&amp;Connections</source>
        <translation>&amp;Connections</translation>
    </message>
    <message>
        <source>&amp;Millionaire</source>
        <translation>&amp;Millionaire</translation>
    </message>
    <message>
        <source>&amp;At the races</source>
        <translation>Pferde&amp;rennen</translation>
    </message>
    <message>
        <source>&amp;Snakes and Ladders</source>
        <translation>Schlangen und &amp;Leitern</translation>
    </message>
    <message>
        <source>&amp;Vuz Ivu&apos;v aze Zazid</source>
        <translation>&amp;Vuz Ivu&apos;v aze Zazid</translation>
    </message>
</context>
<context>
    <name>MessageBox2Dialog</name>
    <message>
        <source>Are you sure you want to delete this question?</source>
        <translation>Möchten Sie diese Frage wirklich löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialog</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>You have selected too many answers. You will lose marks for this.</source>
        <translation>Du hast zu viele Antworten gewählt. Dafür verlierst du Punkte.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File already exists
Do you want to replace it?</source>
        <translation>Die Datei existiert bereits
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source> The question on screen is not finished: the &quot;%1&quot; box is empty. </source>
        <translation> Die Frage auf dem Bildschirm ist nicht fertig: Das Feld „%1“ ist leer. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed since you opened it, by another teacher or in another window.

Save As…: keep both, and save your work under another name.
Overwrite: replace the other changes with your work.
Cancel: do not save now.</source>
        <translation>„%1“ wurde geändert, seit Sie die Datei geöffnet haben – von einer anderen Lehrkraft oder in einem anderen Fenster.

Speichern unter…: beide behalten und Ihre Arbeit unter einem anderen Namen speichern.
Überschreiben: die anderen Änderungen durch Ihre Arbeit ersetzen.
Abbrechen: jetzt nicht speichern.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Question %1 of the inserted file was left out: a test holds at most %2 questions. </source>
        <translation> Frage %1 der eingefügten Datei wurde weggelassen: Ein Test fasst höchstens %2 Fragen. </translation>
    </message>
    <message>
        <source> Questions %1 to %2 of the inserted file were left out: a test holds at most %3 questions. </source>
        <translation> Die Fragen %1 bis %2 der eingefügten Datei wurden weggelassen: Ein Test fasst höchstens %3 Fragen. </translation>
    </message>
    <message>
        <source> Question %1 holds &quot;%2&quot;, a character that a Pondera file cannot keep. </source>
        <translation> Frage %1 enthält „%2“, ein Zeichen, das eine Pondera-Datei nicht speichern kann. </translation>
    </message>
    <message>
        <source> The font name &quot;%1&quot; cannot be kept in a Pondera file. </source>
        <translation> Der Schriftname „%1“ kann nicht in einer Pondera-Datei gespeichert werden. </translation>
    </message>
    <message>
        <source>     Invalid file !       </source>
        <translation>     Ungültige Datei!       </translation>
    </message>
    <message>
        <source>     Insufficient questions !       </source>
        <translation>     Zu wenige Fragen!       </translation>
    </message>
    <message>
        <source> There are not enough questions 
 to make a meaningful game.</source>
        <translation> Es gibt nicht genug Fragen 
 für ein sinnvolles Spiel.</translation>
    </message>
    <message>
        <source>  Can&apos;t write to drive !  </source>
        <translation>  Schreiben auf das Laufwerk nicht möglich!  </translation>
    </message>
    <message>
        <source>  The printout could not be finished.  </source>
        <translation>  Der Ausdruck konnte nicht fertiggestellt werden.  </translation>
    </message>
</context>
<context>
    <name>MillOptionsDialog</name>
    <message>
        <source>Millionaire Options</source>
        <translation>Optionen für Millionaire</translation>
    </message>
    <message>
        <source>Lifelines</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Do a survey</source>
        <translation>Umfrage machen</translation>
    </message>
    <message>
        <source>Ask the expert</source>
        <translation>Experten fragen</translation>
    </message>
    <message>
        <source> Cut the odds</source>
        <translation> Auswahl halbieren</translation>
    </message>
    <message>
        <source>Who will do the survey?</source>
        <translation>Wer macht die Umfrage?</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>Der Computer</translation>
    </message>
    <message>
        <source>Ourselves</source>
        <translation>Wir selbst</translation>
    </message>
    <message>
        <source>Who is the expert?</source>
        <translation>Wer ist der Experte?</translation>
    </message>
    <message>
        <source>One of us</source>
        <translation>Einer von uns</translation>
    </message>
    <message>
        <source>Show best score</source>
        <translation>Rekord anzeigen</translation>
    </message>
</context>
<context>
    <name>Millionaire</name>
    <message>
        <source>Phone your friend now.</source>
        <translation>Ruf jetzt deinen Freund an.</translation>
    </message>
    <message>
        <source>The correct answer is definitely %1.</source>
        <translation>Die richtige Antwort ist ganz sicher %1.</translation>
    </message>
    <message>
        <source>I&apos;m pretty sure the answer is %1.</source>
        <translation>Ich bin ziemlich sicher, die Antwort ist %1.</translation>
    </message>
    <message>
        <source>I think the answer is %1, but I&apos;m not sure.</source>
        <translation>Ich glaube, die Antwort ist %1, aber ich bin nicht sicher.</translation>
    </message>
    <message>
        <source>I&apos;m sorry. I really have no idea.</source>
        <translation>Tut mir leid. Ich habe wirklich keine Ahnung.</translation>
    </message>
    <message>
        <source>I&apos;m sorry. I don&apos;t have a clue.</source>
        <translation>Tut mir leid. Ich habe keinen blassen Schimmer.</translation>
    </message>
    <message>
        <source>I think it might be %1, but I&apos;m really not sure.</source>
        <translation>Vielleicht ist es %1, aber ich bin mir wirklich nicht sicher.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>Well done !</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Not bad at all !</source>
        <translation>Gar nicht schlecht!</translation>
    </message>
    <message>
        <source>Better than nothing !</source>
        <translation>Besser als nichts!</translation>
    </message>
    <message>
        <source>Oh dear!</source>
        <translation>Oje!</translation>
    </message>
    <message>
        <source>You didn&apos;t win anything.</source>
        <translation>Du hast nichts gewonnen.</translation>
    </message>
    <message>
        <source>You&apos;ve won %1.</source>
        <translation>Du hast %1 gewonnen.</translation>
    </message>
</context>
<context>
    <name>MillionaireWindow</name>
    <message>
        <source> Do a survey </source>
        <translation> Umfrage machen </translation>
    </message>
    <message>
        <source> Ask the expert </source>
        <translation> Experten fragen </translation>
    </message>
    <message>
        <source> Cut the odds </source>
        <translation> Auswahl halbieren </translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Frage %1: %2</translation>
    </message>
    <message>
        <source>Reached</source>
        <translation>Erreicht</translation>
    </message>
    <message>
        <source>You are here</source>
        <translation>Du bist hier</translation>
    </message>
    <message>
        <source>%1, used</source>
        <translation>%1, schon benutzt</translation>
    </message>
    <message>
        <source>Take the money</source>
        <translation>Geld nehmen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>MoveQuestionBoxDialog</name>
    <message>
        <source>Move current question to</source>
        <translation>Frage verschieben an</translation>
    </message>
    <message>
        <source>beginning of file</source>
        <translation>den Dateianfang</translation>
    </message>
    <message>
        <source>end of file</source>
        <translation>das Dateiende</translation>
    </message>
    <message>
        <source>question number</source>
        <translation>Frage Nummer</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Fragenummer</translation>
    </message>
</context>
<context>
    <name>NewOrOldDialog</name>
    <message>
        <source>Create a new file</source>
        <translation>Neue Datei anlegen</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Vorhandene Datei öffnen</translation>
    </message>
</context>
<context>
    <name>NewQuestionBoxDialog</name>
    <message>
        <source>Insert question</source>
        <translation>Frage einfügen</translation>
    </message>
    <message>
        <source>before current question</source>
        <translation>vor der aktuellen Frage</translation>
    </message>
    <message>
        <source>after current question</source>
        <translation>nach der aktuellen Frage</translation>
    </message>
    <message>
        <source>at end of file</source>
        <translation>am Ende der Datei</translation>
    </message>
</context>
<context>
    <name>NoteDialog</name>
    <message>
        <source>If the candidate is told how many answers are correct, one mark will be deducted for each answer selected in excess of that number.</source>
        <translation>Erfährt der Prüfling, wie viele Antworten richtig sind, wird für jede darüber hinaus gewählte Antwort ein Punkt abgezogen.</translation>
    </message>
    <message>
        <source>If the candidate is not told how many answers are correct, one mark will be deducted for each incorrect answer.</source>
        <translation>Erfährt der Prüfling nicht, wie viele Antworten richtig sind, wird für jede falsche Antwort ein Punkt abgezogen.</translation>
    </message>
    <message>
        <source>Subject to a minimum mark of 0.</source>
        <translation>Die Punktzahl sinkt nicht unter 0.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenGameFile</name>
    <message>
        <source>Pondera Files (%1)</source>
        <translation>Pondera-Dateien (%1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>PhoneFriendDialog</name>
    <message>
        <source>Ask the expert</source>
        <translation>Experten fragen</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation>PDF-Dateien (%1)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>QueryStopDialog</name>
    <message>
        <source>You haven&apos;t completed the test!</source>
        <translation>Du hast den Test noch nicht beendet!</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QuestionListing</name>
    <message>
        <source>Filename: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>A = Easy, B = Medium, C = Difficult</source>
        <translation>A = leicht, B = mittel, C = schwer</translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Snakes and Ladders</source>
        <translation>Snakes and Ladders</translation>
    </message>
</context>
<context>
    <name>QuizEditorWindow</name>
    <message>
        <source>Pondera Editor</source>
        <translation>Pondera-Editor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Back to games</source>
        <translation>&amp;Zurück zu den Spielen</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Option %1:</source>
        <translation>Option %1:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Grade:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>Easy:</source>
        <translation>Leicht:</translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation>Mittel:</translation>
    </message>
    <message>
        <source>Difficult:</source>
        <translation>Schwer:</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Pondera-Dateien</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>RaceOptionsDialog</name>
    <message>
        <source>At the races Settings</source>
        <translation>Einstellungen für „At the races“</translation>
    </message>
</context>
<context>
    <name>Races</name>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gewinnt.</translation>
    </message>
</context>
<context>
    <name>RacesWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>A to play</source>
        <translation>A ist dran</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>A question for %1.</source>
        <translation>Eine Frage für %1.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>%1 on this computer</source>
        <translation>%1 auf diesem Computer</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
</context>
<context>
    <name>SaveBoxDialog</name>
    <message>
        <source>Save file?</source>
        <translation>Datei speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Time&apos;s up !</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>OK, I give up!</source>
        <translation>Okay, ich gebe auf!</translation>
    </message>
    <message>
        <source>Fantastic !</source>
        <translation>Fantastisch!</translation>
    </message>
    <message>
        <source>Well done !</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Not bad at all !</source>
        <translation>Gar nicht schlecht!</translation>
    </message>
    <message>
        <source>Better than nothing !</source>
        <translation>Besser als nichts!</translation>
    </message>
    <message>
        <source>Oh dear!</source>
        <translation>Oje!</translation>
    </message>
    <message>
        <source>You didn&apos;t win anything.</source>
        <translation>Du hast nichts gewonnen.</translation>
    </message>
    <message>
        <source>You&apos;ve won %1.</source>
        <translation>Du hast %1 gewonnen.</translation>
    </message>
    <message>
        <source> 4 minutes</source>
        <translation> 4 Minuten</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <translation> 5 Minuten</translation>
    </message>
    <message>
        <source> 6 minutes</source>
        <translation> 6 Minuten</translation>
    </message>
    <message>
        <source> Unlimited</source>
        <translation> Unbegrenzt</translation>
    </message>
</context>
<context>
    <name>SkyOptionsDialog</name>
    <message>
        <source>Vuz Ivu&apos;v aze Zazid Options</source>
        <translation>Optionen für Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>Show best score</source>
        <translation>Rekord anzeigen</translation>
    </message>
    <message>
        <source>Number of Passes:</source>
        <translation>Anzahl Pässe:</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Zeitlimit:</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitlimit</translation>
    </message>
</context>
<context>
    <name>SkyWindow</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Restzeit: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Du hast gewonnen</translation>
    </message>
</context>
<context>
    <name>SnakeOptionsDialog</name>
    <message>
        <source>Snakes and Ladders Options</source>
        <translation>Optionen für Snakes and Ladders</translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation>1 Würfel</translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation>2 Würfel</translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation>Genau ins Ziel</translation>
    </message>
</context>
<context>
    <name>Snakes</name>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gewinnt.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 ist dran.</translation>
    </message>
    <message>
        <source>Back %1</source>
        <translation>%1 zurück</translation>
    </message>
    <message>
        <source>Forward %1</source>
        <translation>%1 vor</translation>
    </message>
    <message>
        <source>Miss a turn</source>
        <translation>Aussetzen</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>SnakesWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Board: %1 on square %2, %3 on square %4</source>
        <translation>Spielbrett: %1 auf Feld %2, %3 auf Feld %4</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation>Spieler ist dran</translation>
    </message>
    <message>
        <source>No questions (Ctrl+N)</source>
        <translation>Ohne Fragen (Strg+N)</translation>
    </message>
    <message>
        <source>Dice: %1</source>
        <translation>Würfel: %1</translation>
    </message>
    <message>
        <source>Dice rolling</source>
        <translation>Würfel rollen</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Pondera Games</source>
        <translation>Pondera-Spiele</translation>
    </message>
    <message>
        <source>Multiple-Choice Tests</source>
        <translation>Multiple-Choice-Tests</translation>
    </message>
</context>
<context>
    <name>TestAttempt</name>
    <message>
        <source>You may select more than one answer.</source>
        <translation>Du kannst mehr als eine Antwort wählen.</translation>
    </message>
    <message>
        <source>You are asked to answer %1 questions!</source>
        <translation>Du sollst %1 Antworten wählen!</translation>
    </message>
    <message>
        <source>The results could not be written to
%1

</source>
        <translation>Die Ergebnisse konnten nicht geschrieben werden in
%1

</translation>
    </message>
    <message>
        <source>%1&apos;s answers are kept until the results are saved.</source>
        <translation>Die Antworten von %1 bleiben erhalten, bis die Ergebnisse gespeichert sind.</translation>
    </message>
    <message>
        <source>The file is in use by %1.</source>
        <translation>Die Datei wird von %1 verwendet.</translation>
    </message>
    <message>
        <source>%1&apos;s results will not be recorded anywhere, and the answers will be cleared.

Drop the results?</source>
        <translation>Die Ergebnisse von %1 werden nirgends gespeichert, und die Antworten werden gelöscht.

Ergebnisse verwerfen?</translation>
    </message>
    <message>
        <source>%1 answers are correct.</source>
        <translation>%1 Antworten sind richtig.</translation>
    </message>
    <message>
        <source>You have selected too many answers. You will lose marks for this.</source>
        <translation>Du hast zu viele Antworten gewählt. Dafür verlierst du Punkte.</translation>
    </message>
    <message>
        <source>You have one or more questions unanswered!</source>
        <translation>Du hast eine oder mehrere Fragen nicht beantwortet!</translation>
    </message>
    <message>
        <source>Waiting for the results file…</source>
        <translation>Warten auf die Ergebnisdatei …</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Save elsewhere…</source>
        <translation>Woanders speichern…</translation>
    </message>
    <message>
        <source>Don&apos;t record</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Drop the results</source>
        <translation>Ergebnisse verwerfen</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>Bilddatei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source> Question %1 of %2</source>
        <translation> Frage %1 von %2</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
</context>
<context>
    <name>TestEditorWindow</name>
    <message>
        <source>Multiple-Choice Test Editor</source>
        <translation>Multiple-Choice-Test-Editor</translation>
    </message>
    <message>
        <source>&amp;Back to Tests</source>
        <translation>&amp;Zurück zu den Tests</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source> Fit picture to frame</source>
        <translation> Bild an Rahmen anpassen</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source> True / False</source>
        <translation> Wahr / Falsch</translation>
    </message>
    <message>
        <source> Multiple Choice</source>
        <translation> Multiple Choice</translation>
    </message>
    <message>
        <source>Number of options</source>
        <translation>Anzahl der Optionen</translation>
    </message>
    <message>
        <source>Number of correct answers:</source>
        <translation>Anzahl richtiger Antworten:</translation>
    </message>
    <message>
        <source>Tell the candidate how   many are correct.</source>
        <translation>Dem Prüfling sagen, wie viele richtig sind.</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Option %1:</source>
        <translation>Option %1:</translation>
    </message>
    <message>
        <source>Picture Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>     Not a valid picture !       </source>
        <translation>     Kein gültiges Bild!       </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Multi-Choice Test Files</source>
        <translation>Multiple-Choice-Testdateien</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Pondera-Dateien</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source> The picture of question %1 could not be read. Its file is kept as it is. </source>
        <translation> Das Bild zu Frage %1 konnte nicht gelesen werden. Seine Datei bleibt, wie sie ist. </translation>
    </message>
    <message>
        <source> The pictures of questions %1 could not be read. Their files are kept as they are. </source>
        <translation> Die Bilder zu den Fragen %1 konnten nicht gelesen werden. Ihre Dateien bleiben, wie sie sind. </translation>
    </message>
    <message>
        <source>give one mark for each correct answer.</source>
        <translation>einen Punkt je richtige Antwort geben.</translation>
    </message>
    <message>
        <source>give one mark only if all correct answers are selected.</source>
        <translation>einen Punkt nur, wenn alle richtig gewählt sind.</translation>
    </message>
</context>
<context>
    <name>TestImport</name>
    <message>
        <source>has 1 answer; a test question has 2 to 5</source>
        <translation>hat 1 Antwort; eine Testfrage hat 2 bis 5</translation>
    </message>
    <message>
        <source>has %1 answers; a test question has 2 to 5</source>
        <translation>hat %1 Antworten; eine Testfrage hat 2 bis 5</translation>
    </message>
    <message>
        <source>has no correct answer</source>
        <translation>hat keine richtige Antwort</translation>
    </message>
    <message>
        <source>the test is full: it holds %1 questions at most</source>
        <translation>der Test ist voll: Er fasst höchstens %1 Fragen</translation>
    </message>
</context>
<context>
    <name>TestListing</name>
    <message>
        <source>(picture) </source>
        <translation>(Bild) </translation>
    </message>
    <message>
        <source> [True / False]</source>
        <translation> [Wahr / Falsch]</translation>
    </message>
    <message>
        <source>(You should choose %1 answers)</source>
        <translation>(Du sollst %1 Antworten wählen)</translation>
    </message>
    <message>
        <source>(You may select more than one answer)</source>
        <translation>(Du kannst mehr als eine Antwort wählen)</translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Datei: </translation>
    </message>
</context>
<context>
    <name>TestOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save candidate&apos;s performance to disk</source>
        <translation>Ergebnisse des Prüflings speichern</translation>
    </message>
    <message>
        <source>Give candidate immediate feedback</source>
        <translation>Sofortige Rückmeldung geben</translation>
    </message>
    <message>
        <source>Where there could be more than one correct answer,</source>
        <translation>Wo mehr als eine Antwort richtig sein kann,</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>You can change these options at any time by selecting &quot;Options&quot; from the &quot;View&quot; menu.</source>
        <translation>Sie können diese Optionen jederzeit über „Optionen“ im Menü „Ansicht“ ändern.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TipBoxDialog</name>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>To access Editor mode, press Ctrl-E on the games menu screen or on the multiple-choice test screen.</source>
        <translation>In den Editor gelangen Sie mit Strg-E im Spielemenü oder im Bildschirm der Multiple-Choice-Tests.</translation>
    </message>
    <message>
        <source> Don&apos;t show this again</source>
        <translation> Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TwoPlayerOptionsDialog</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>WinGame2Dialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WinGameDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
