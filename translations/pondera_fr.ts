<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleControl</name>
    <message>
        <source>First question</source>
        <translation>Première question</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Dernière question</translation>
    </message>
</context>
<context>
    <name>AnswerArea</name>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation>Réponse %1 : %2</translation>
    </message>
    <message>
        <source>The right answer</source>
        <translation>La bonne réponse</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Choisie</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The class game cannot be opened: a part of Pondera is missing or damaged (%1).</source>
        <translation>Le jeu en classe ne peut pas s&apos;ouvrir : une partie de Pondera manque ou est endommagée (%1).</translation>
    </message>
    <message>
        <source>A live test was left open, but its test file has changed or cannot be read. Its journal is kept as:
</source>
        <translation>Un test en direct est resté ouvert, mais son fichier de test a changé ou ne peut pas être lu. Son journal est conservé sous :
</translation>
    </message>
    <message>
        <source>The live test of &quot;%1&quot; was left open when Pondera stopped; 1 pupil had not finished.
</source>
        <translation>Le test en direct « %1 » était encore ouvert quand Pondera s&apos;est arrêté ; 1 élève n&apos;avait pas terminé.
</translation>
    </message>
    <message>
        <source>The live test of &quot;%1&quot; was left open when Pondera stopped; %2 pupils had not finished.
</source>
        <translation>Le test en direct « %1 » était encore ouvert quand Pondera s&apos;est arrêté ; %2 élèves n&apos;avaient pas terminé.
</translation>
    </message>
    <message>
        <source>It began on %1 at %2.
</source>
        <translation>Il a commencé le %1 à %2.
</translation>
    </message>
    <message>
        <source>
Yes: take it up again (the pupils reconnect and go on).
No: record their answers as they stand.
Cancel: decide at the next start.</source>
        <translation>
Oui : le reprendre (les élèves se reconnectent et continuent).
Non : enregistrer leurs réponses telles quelles.
Annuler : décider au prochain démarrage.</translation>
    </message>
    <message>
        <source>The live test cannot be opened: a part of Pondera is missing or damaged (%1).</source>
        <translation>Le test en direct ne peut pas s&apos;ouvrir : une partie de Pondera manque ou est endommagée (%1).</translation>
    </message>
</context>
<context>
    <name>AskTheAudDialog</name>
    <message>
        <source>Do a survey</source>
        <translation>Faire un sondage</translation>
    </message>
    <message>
        <source>  Survey now being done</source>
        <translation>  Sondage en cours</translation>
    </message>
    <message>
        <source>Do your survey now</source>
        <translation>Faites le sondage</translation>
    </message>
</context>
<context>
    <name>BestScoreBoard</name>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
</context>
<context>
    <name>BlockOptionsDialog</name>
    <message>
        <source>Connections Settings</source>
        <translation>Paramètres de Connections</translation>
    </message>
</context>
<context>
    <name>CharacterPalettes</name>
    <message>
        <source>Show foreign characters</source>
        <translation>Afficher les caractères étrangers</translation>
    </message>
    <message>
        <source>Show Symbols</source>
        <translation>Afficher les symboles</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ClassBoardLayer</name>
    <message>
        <source>The podium</source>
        <translation>Le podium</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
</context>
<context>
    <name>ClassGameWindow</name>
    <message>
        <source>The class game cannot listen on port %1.</source>
        <translation>Le jeu en classe ne peut pas écouter sur le port %1.</translation>
    </message>
    <message>
        <source>The class game cannot find a free port.</source>
        <translation>Le jeu en classe ne trouve aucun port libre.</translation>
    </message>
    <message>
        <source>Play with the class</source>
        <translation>Jouer avec la classe</translation>
    </message>
    <message>
        <source>Open this address on your phone or computer:</source>
        <translation>Ouvrez cette adresse sur votre téléphone ou votre ordinateur :</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Code pour rejoindre</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Each question stays open:</source>
        <translation>Chaque question reste ouverte :</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>until I lock it</source>
        <translation>jusqu&apos;à ce que je la verrouille</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>Retirer le nom</translation>
    </message>
    <message>
        <source>Let back in</source>
        <translation>Laisser revenir</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nouveau code</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>The class&apos;s table…</source>
        <translation>Le tableau de la classe…</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 élève</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 élèves</translation>
    </message>
    <message>
        <source>[may join again]</source>
        <translation>[peut revenir]</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Retour au jeu</translation>
    </message>
    <message>
        <source>Question %1: %2 of %3 answered</source>
        <translation>Question %1 : %2 réponses sur %3</translation>
    </message>
    <message>
        <source>No votes: choose an answer</source>
        <translation>Aucun vote : choisissez une réponse</translation>
    </message>
    <message>
        <source>The answer was %1: %2</source>
        <translation>La réponse était %1 : %2</translation>
    </message>
    <message>
        <source>Save the class&apos;s table</source>
        <translation>Enregistrer le tableau de la classe</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The class&apos;s table</source>
        <translation>Le tableau de la classe</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <translation>Le tableau n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>line %1 could not be read</source>
        <translation>la ligne %1 n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>lines %1 could not be read</source>
        <translation>les lignes %1 n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <source>the attempt at line %1 had no score and was left out</source>
        <translation>la tentative de la ligne %1 n&apos;avait pas de note et a été écartée</translation>
    </message>
    <message>
        <source>the attempts at lines %1 had no score and were left out</source>
        <translation>les tentatives des lignes %1 n&apos;avaient pas de note et ont été écartées</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 holds no attempt.</source>
        <translation>%1 ne contient aucune tentative.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>1 attempt is left out of the summary, the chart and the question counts: it was marked out of %1, and the test as it is now is marked out of %2, so it was an attempt at another version of it.</source>
        <translation>1 tentative est écartée du résumé, du graphique et des totaux par question : elle était notée sur %1, et le test tel qu&apos;il est aujourd&apos;hui est noté sur %2 ; c&apos;était donc une tentative d&apos;une autre version du test.</translation>
    </message>
    <message>
        <source>%3 attempts are left out of the summary, the chart and the question counts: they were marked out of %1, and the test as it is now is marked out of %2, so they were attempts at another version of it.</source>
        <translation>%3 tentatives sont écartées du résumé, du graphique et des totaux par question : elles étaient notées sur %1, et le test tel qu&apos;il est aujourd&apos;hui est noté sur %2 ; c&apos;étaient donc des tentatives d&apos;une autre version du test.</translation>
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
        <translation>Noté sur %1 : une tentative d&apos;une autre version du test, qui est maintenant noté sur %2.</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 candidat</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>%1 candidats</translation>
    </message>
    <message>
        <source>Latest attempts by percent</source>
        <translation>Dernières tentatives par pourcentage</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <source>Count the attempts at other versions as well</source>
        <translation>Compter aussi les tentatives des autres versions</translation>
    </message>
    <message>
        <source>Reading the results files: %v of %m</source>
        <translation>Lecture des fichiers de résultats : %v sur %m</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Candidats</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Candidat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Sur</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>Wrong or unanswered in the latest attempts, by question (the hardest first)</source>
        <translation>Fausses ou sans réponse dans les dernières tentatives, par question (les plus difficiles d&apos;abord)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Each candidate&apos;s results file lies beside the test: the candidate&apos;s name, a blank, the test&apos;s name and &quot;.txt&quot;. Where another test in the folder has a name that ends with this one&apos;s (&quot;Maths&quot; beside &quot;Advanced Maths&quot;), a file that could be either&apos;s belongs to the test with the longer name. Each candidate&apos;s latest attempt comes first, earlier ones below it; the summary, the chart and the question counts use the latest attempts. Dates and times are shown as the computer that wrote them wrote them. Results files are only read here, never changed.</source>
        <translation>Le fichier de résultats de chaque candidat se trouve à côté du test : le nom du candidat, une espace, le nom du test et « .txt ». Si un autre test du dossier a un nom qui se termine par celui-ci (« Maths » à côté de « Maths avancées »), un fichier qui pourrait appartenir aux deux revient au test au nom le plus long. La dernière tentative de chaque candidat vient en premier, les précédentes en dessous ; le résumé, le graphique et les totaux par question utilisent les dernières tentatives. Les dates et les heures sont affichées telles que l&apos;ordinateur qui les a écrites les a écrites. Les fichiers de résultats sont seulement lus ici, jamais modifiés.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Class results: %1</source>
        <translation>Résultats de la classe : %1</translation>
    </message>
    <message>
        <source>This test has no questions, so there are no marks to sum up.</source>
        <translation>Ce test n&apos;a pas de questions : il n&apos;y a donc pas de notes à résumer.</translation>
    </message>
    <message>
        <source>No results yet for this test.</source>
        <translation>Pas encore de résultats pour ce test.</translation>
    </message>
    <message>
        <source>No results yet for this version of the test.</source>
        <translation>Pas encore de résultats pour cette version du test.</translation>
    </message>
    <message>
        <source>     Mean %1%     Median %2%     (latest attempts)</source>
        <translation>     Moyenne %1 %     Médiane %2 %     (dernières tentatives)</translation>
    </message>
    <message>
        <source>     (%1 out of 0, without a percent)</source>
        <translation>     (%1 sur 0, sans pourcentage)</translation>
    </message>
    <message>
        <source>1 attempt at another version of the test is counted with the rest: their question numbers may not be this version&apos;s.</source>
        <translation>1 tentative d&apos;une autre version du test est comptée avec les autres : ses numéros de question ne sont peut-être pas ceux de cette version.</translation>
    </message>
    <message>
        <source>%1 attempts at other versions of the test are counted with the rest: their question numbers may not be this version&apos;s.</source>
        <translation>%1 tentatives d&apos;autres versions du test sont comptées avec les autres : leurs numéros de question ne sont peut-être pas ceux de cette version.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must end in .pdg (a game question file) or .pdt (a test)</source>
        <translation>%1 doit se terminer par .pdg (un fichier de questions de jeu) ou .pdt (un test)</translation>
    </message>
    <message>
        <source>%1 exists already; it is not overwritten</source>
        <translation>%1 existe déjà ; il n&apos;est pas écrasé</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist</source>
        <translation>impossible d&apos;écrire %1 : le dossier %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>--export writes %1, not &quot;%2&quot;</source>
        <translation>--export écrit %1, pas « %2 »</translation>
    </message>
    <message>
        <source>%1 is written for game question files only</source>
        <translation>%1 ne s&apos;écrit que pour les fichiers de questions de jeu</translation>
    </message>
    <message>
        <source>cannot read the test %1 (%2)</source>
        <translation>impossible de lire le test %1 (%2)</translation>
    </message>
    <message>
        <source>cannot read the game question file %1</source>
        <translation>impossible de lire le fichier de questions de jeu %1</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>la sortie n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>Pondera: quiz games and multiple-choice tests for the classroom.</source>
        <translation>Pondera : jeux de quiz et tests à choix multiples pour la classe.</translation>
    </message>
    <message>
        <source>Check the given files as the program reads them and print one line of JSON for each.</source>
        <translation>Vérifier les fichiers donnés comme le programme les lit et afficher une ligne de JSON pour chacun.</translation>
    </message>
    <message>
        <source>Open the file in the test runner, even a game question file.</source>
        <translation>Ouvrir le fichier dans le lecteur de tests, même un fichier de questions de jeu.</translation>
    </message>
    <message>
        <source>Open the test in the test runner with its live test: the class sits it in their browsers.</source>
        <translation>Ouvrir le test dans le lecteur de tests avec son test en direct : la classe le passe dans ses navigateurs.</translation>
    </message>
    <message>
        <source>Open the game question file in the game given by --game with the class&apos;s lobby: the class plays together from their own devices.</source>
        <translation>Ouvrir le fichier de questions dans le jeu indiqué par --game avec l&apos;accueil de la classe : la classe joue ensemble depuis ses propres appareils.</translation>
    </message>
    <message>
        <source>The game the class plays: millionaire or vuz.</source>
        <translation>Le jeu auquel joue la classe : millionaire ou vuz.</translation>
    </message>
    <message>
        <source>The port of the live test or the class game (the first free from 8400 when not given).</source>
        <translation>Le port du test en direct ou du jeu en classe (le premier libre à partir de 8400 s&apos;il n&apos;est pas indiqué).</translation>
    </message>
    <message>
        <source>Print the class&apos;s results at the given test as CSV.</source>
        <translation>Afficher en CSV les résultats de la classe au test donné.</translation>
    </message>
    <message>
        <source>Print the given game question file or test, as the editors print it, to a PDF file.</source>
        <translation>Imprimer dans un fichier PDF le fichier de questions de jeu ou le test donné, comme les éditeurs l&apos;impriment.</translation>
    </message>
    <message>
        <source>Make this user&apos;s settings file, Data folder and copy of the samples as a start would, print where they are, and quit.</source>
        <translation>Créer le fichier de réglages, le dossier Data et la copie des exemples de cet utilisateur comme le ferait un démarrage, afficher où ils se trouvent, puis quitter.</translation>
    </message>
    <message>
        <source>Import the questions of a %1 file into a new game question file (OUT.pdg) or test (OUT.pdt), given after it; print what was left out and why.</source>
        <translation>Importer les questions d&apos;un fichier %1 dans un nouveau fichier de questions de jeu (OUT.pdg) ou un nouveau test (OUT.pdt), donné après lui ; afficher ce qui a été écarté et pourquoi.</translation>
    </message>
    <message>
        <source>With --import: replace what a Pondera file cannot store with the closest letter, instead of leaving the question out.</source>
        <translation>Avec --import : remplacer ce qu&apos;un fichier Pondera ne peut pas contenir par la lettre la plus proche, au lieu d&apos;écarter la question.</translation>
    </message>
    <message>
        <source>With --import into a game question file: the level (easy, medium or difficult) of the questions whose file gives none; easy when not given.</source>
        <translation>Avec --import dans un fichier de questions de jeu : le niveau (easy, medium ou difficult) des questions dont le fichier n&apos;en donne pas ; easy s&apos;il n&apos;est pas donné.</translation>
    </message>
    <message>
        <source>Write the given game question file or test to standard output as %1.</source>
        <translation>Écrire le fichier de questions de jeu ou le test donné sur la sortie standard en %1.</translation>
    </message>
    <message>
        <source>A file to open, or the files to check.</source>
        <translation>Un fichier à ouvrir, ou les fichiers à vérifier.</translation>
    </message>
    <message>
        <source>--check needs at least one file</source>
        <translation>--check demande au moins un fichier</translation>
    </message>
    <message>
        <source>--results needs one test file</source>
        <translation>--results demande un fichier de test</translation>
    </message>
    <message>
        <source>--print-pdf needs one game question file or test</source>
        <translation>--print-pdf demande un fichier de questions de jeu ou un test</translation>
    </message>
    <message>
        <source>--import needs a source file and one OUT.pdg or OUT.pdt</source>
        <translation>--import demande un fichier source et un OUT.pdg ou OUT.pdt</translation>
    </message>
    <message>
        <source>--level takes easy, medium or difficult, not &quot;%1&quot;</source>
        <translation>--level accepte easy, medium ou difficult, pas « %1 »</translation>
    </message>
    <message>
        <source>--export needs one game question file or test</source>
        <translation>--export demande un fichier de questions de jeu ou un test</translation>
    </message>
    <message>
        <source>--port needs a number from 1 to 65535</source>
        <translation>--port demande un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>--live needs one test file</source>
        <translation>--live demande un fichier de test</translation>
    </message>
    <message>
        <source>--class needs one game question file</source>
        <translation>--class demande un fichier de questions</translation>
    </message>
    <message>
        <source>--class needs --game millionaire or --game vuz</source>
        <translation>--class demande --game millionaire ou --game vuz</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>cannot read the test %1</source>
        <translation>impossible de lire le test %1</translation>
    </message>
</context>
<context>
    <name>Connections</name>
    <message>
        <source>%1&apos;s turn. Choose a number:</source>
        <translation>À %1 de jouer. Choisissez un numéro :</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gagne.</translation>
    </message>
</context>
<context>
    <name>ConnectionsWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Case %1, %2</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add question %1</source>
        <translation>Ajout de la question %1</translation>
    </message>
    <message>
        <source>Change question %1</source>
        <translation>Modification de la question %1</translation>
    </message>
    <message>
        <source>Delete question %1</source>
        <translation>Suppression de la question %1</translation>
    </message>
    <message>
        <source>Move question %1 to %2</source>
        <translation>Déplacement de la question %1 en position %2</translation>
    </message>
    <message>
        <source>Insert file %1</source>
        <translation>Insertion du fichier %1</translation>
    </message>
    <message>
        <source>Import 1 question</source>
        <translation>Import d&apos;une question</translation>
    </message>
    <message>
        <source>Import %1 questions</source>
        <translation>Import de %1 questions</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Changement de police</translation>
    </message>
    <message>
        <source>Change options</source>
        <translation>Changement des options</translation>
    </message>
</context>
<context>
    <name>EditorFrame</name>
    <message>
        <source>&amp;Games Editor</source>
        <translation>Éditeur de &amp;jeux</translation>
    </message>
    <message>
        <source>&amp;Multiple-choice Tests</source>
        <translation>&amp;Tests à choix multiples</translation>
    </message>
    <message>
        <source>&amp;About Pondera</source>
        <translation>À &amp;propos de Pondera</translation>
    </message>
    <message>
        <source>&amp;Move Question</source>
        <translation>Dé&amp;placer la question</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Opt&amp;ions</translation>
    </message>
    <message>
        <source>&amp;Multiple-choice Test Editor</source>
        <translation>Éditeur de &amp;tests à choix multiples</translation>
    </message>
    <message>
        <source>New Question</source>
        <translation>Nouvelle question</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Supprimer la question</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>Im&amp;porter…</translation>
    </message>
    <message>
        <source>Expor&amp;t…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nouvelle question</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Supprimer la question</translation>
    </message>
    <message>
        <source>&amp;Insert File</source>
        <translation>&amp;Insérer un fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>Question &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous Question</source>
        <translation>Question &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;First Question</source>
        <translation>P&amp;remière question</translation>
    </message>
    <message>
        <source>&amp;Last Question</source>
        <translation>&amp;Dernière question</translation>
    </message>
    <message>
        <source>Foreign &amp;Characters</source>
        <translation>&amp;Caractères étrangers</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>S&amp;ymboles</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>EditorHelpDialog</name>
    <message>
        <source>Help Topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Games Editor</source>
        <translation>Éditeur de jeux</translation>
    </message>
    <message>
        <source>Multiple-Choice Test Editor</source>
        <translation>Éditeur de tests QCM</translation>
    </message>
    <message>
        <source>About Pondera</source>
        <translation>À propos de Pondera</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Write the questions as:</source>
        <translation>Écrire les questions au format :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FeedBackFormDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Corrigé</translation>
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
        <translation> Question %1 sur %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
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
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>Insérer un fichier</translation>
    </message>
    <message>
        <source>     Can&apos;t find file !       </source>
        <translation>     Fichier introuvable !       </translation>
    </message>
    <message>
        <source>     File too big!       </source>
        <translation>     Fichier trop gros !       </translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GameWindowFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;Close file</source>
        <translation>&amp;Fermer le fichier</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Play with the class…</source>
        <translation>&amp;Jouer avec la classe…</translation>
    </message>
</context>
<context>
    <name>GetName2Dialog</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GetNameDialog</name>
    <message>
        <source>That&apos;s the best score so far.</source>
        <translation>C&apos;est le meilleur score jusqu&apos;ici.</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Quel est ton nom ?</translation>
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
        <translation>Sujets</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Généralités</translation>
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
        <translation>Aux courses</translation>
    </message>
    <message>
        <source>Snakes and Ladders</source>
        <translation>Serpents et échelles</translation>
    </message>
    <message>
        <source>Vuz Ivu&apos;v aze Zazid</source>
        <translation>Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>About Pondera</source>
        <translation>À propos de Pondera</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Généralités</translation>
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
        <translation>&amp;Aux courses</translation>
    </message>
    <message>
        <source>&amp;Snakes and Ladders</source>
        <translation>&amp;Serpents et échelles</translation>
    </message>
    <message>
        <source>&amp;Vuz Ivu&apos;v aze Zazid</source>
        <translation>&amp;Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>About &amp;Pondera</source>
        <translation>À propos de &amp;Pondera</translation>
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
        <translation>« Pondera » réunit cinq jeux de quiz motivants : trois
pour deux joueurs (Connections, Serpents et échelles et
Aux courses) et deux pour un joueur (Millionaire et Vuz
Ivu&apos;v aze Zazid).

Douze quiz d&apos;exemple sont fournis : English 1, 2 et 3,
French 1 et 2, German 1 et 2, Primary Maths, British
social history, Football, Pop Music et General Knowledge.

Appuyez sur Ctrl-E pour ouvrir l&apos;Éditeur : vous y créerez
vos propres quiz sur tous les sujets, à tous les niveaux
et dans toutes les langues. Caractères étrangers, symboles
mathématiques, etc. sont disponibles.</translation>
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
        <translation>« Connections »

Ce jeu ressemble au jeu télévisé « Blockbusters ». Le but
est de former une chaîne continue de sa couleur d&apos;un bord
à l&apos;autre du plateau, tout en empêchant l&apos;adversaire d&apos;en
faire autant.

Un joueur doit relier la gauche à la droite, l&apos;autre le
haut au bas. Chacun choisit la case qu&apos;il veut jouer et
doit répondre correctement à une question pour la gagner.</translation>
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
        <translation>« Millionaire »

Inspiré de l&apos;émission « Qui veut gagner des millions ? »,
ce jeu offre la chance de gagner 1 million de livres (pour
de faux !). Chaque bonne réponse rapporte davantage, mais
une mauvaise réponse peut tout faire perdre. Une fois 1
000 £ atteintes, cette somme est acquise ; de même pour 32
000 £.

Vous pouvez à tout moment empocher l&apos;argent gagné, et vous
disposez de trois jokers (facultatifs) : le sondage,
l&apos;avis de l&apos;expert et l&apos;élimination de deux mauvaises
réponses. Chaque joker ne sert qu&apos;une fois.</translation>
    </message>
    <message>
        <source>&quot;At the Races&quot;

Two players choose their horses and race against each other.

Each correctly answered question allows that player&apos;s horse to
run a little faster than the other horse.  An incorrect answer,
however, means that that player&apos;s horse will be left behind.

About five correct answers is normally enough to win a race.</source>
        <translation>« Aux courses »

Deux joueurs choisissent leur cheval et font la course
l&apos;un contre l&apos;autre.

Chaque bonne réponse fait courir le cheval du joueur un
peu plus vite que l&apos;autre. Une mauvaise réponse, en
revanche, le laisse à la traîne.

Environ cinq bonnes réponses suffisent d&apos;ordinaire pour
gagner une course.</translation>
    </message>
    <message>
        <source>&quot;Snakes and Ladders&quot;

The traditional dice game, but with a difference.  Before you can
go up a ladder you have to answer a question correctly.  And
you can avoid going down a snake the same way.

&quot;Settings&quot; allows you to choose a one or two dice game and
whether it is necessary to throw the exact number to finish the
game.</source>
        <translation>« Serpents et échelles »

Le jeu de dés traditionnel, avec une différence : avant de
monter à une échelle, il faut répondre correctement à une
question. Et l&apos;on peut éviter de descendre par un serpent
de la même façon.

Les réglages du jeu permettent de jouer avec un ou deux
dés et de choisir s&apos;il faut faire le nombre exact pour
finir la partie.</translation>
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
        <translation>  « Vuz Ivu&apos;v aze Zazid »

  Doublez votre argent (pour de faux) à chaque bonne
  réponse. Continuez jusqu&apos;à la première erreur.

  Vous pouvez passer jusqu&apos;à cinq questions (voir les
  options). Le temps peut être limité à 4, 5 ou 6 minutes,
  ou pas du tout (voir les options).

  N&apos;y a-t-il vraiment aucune limite à la somme que l&apos;on
  peut gagner ? Il faudra très bien jouer pour le savoir !</translation>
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
        <translation>Éditeur de jeux

Saisissez une question, puis la bonne réponse, puis trois
réponses fausses. L&apos;ordinateur mélange les réponses à chaque
partie.

Vous devez saisir au moins cinq questions dans chaque niveau :
Facile, Moyen et Difficile. Plus vous saisissez de questions,
plus on peut jouer de parties avant que les questions ne se
répètent.

Les caractères étrangers et les symboles absents du clavier
sont accessibles par les boutons « Afficher les caractères
étrangers » et « Afficher les symboles ».</translation>
    </message>
    <message>
        <source>Games Editor

Save the file in a location that will be accessible to pupils playing
the games.  You can reload the file at any time to add questions
or make alterations.

Files may be amalgamated by loading one file, then going to &quot;Edit&quot;
and selecting &quot;Insert File&quot; to load a second file.</source>
        <translation>Éditeur de jeux

Enregistrez le fichier dans un dossier accessible aux élèves
qui jouent. Vous pouvez rouvrir le fichier à tout moment pour
ajouter des questions ou le modifier.

Pour fusionner des fichiers, ouvrez-en un, puis choisissez «
Insérer un fichier » dans le menu « Édition » pour charger le
second.</translation>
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
        <translation>Éditeur de tests QCM

Avant d&apos;écrire un test, décidez où l&apos;enregistrer : choisissez
un dossier accessible aux candidats. Mieux vaut créer un
dossier pour chaque test, car d&apos;autres informations y seront
rangées, par exemple les images du test, les résultats des
candidats, etc.

Avant d&apos;écrire les questions, vous réglerez aussi quelques
options, comme la façon de noter le test et la correction
immédiate ou non du candidat.</translation>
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
        <translation>Éditeur de tests QCM

Deux types de questions sont proposés : vrai/faux et choix
multiple.

Une question à choix multiple peut offrir jusqu&apos;à cinq
réponses, dont un nombre quelconque peut être juste ; vous
pouvez dire au candidat combien sont justes, ou le laisser
ouvert.

Saisissez toujours d&apos;abord la ou les bonnes réponses, puis les
mauvaises. L&apos;ordinateur mélange leur ordre à chaque passage du
test.</translation>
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
        <translation>Éditeur de tests QCM

Les caractères étrangers et les symboles absents du clavier
sont accessibles par les boutons « Afficher les caractères
étrangers » et « Afficher les symboles ».

On peut insérer de nouvelles questions à tout endroit, et
changer leur ordre avec « Déplacer la question » dans le menu
« Édition ».

Pour fusionner des fichiers, ouvrez-en un, puis choisissez «
Insérer un fichier » dans le menu « Édition » pour charger le
second.</translation>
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
        <translation>Tests QCM

Une question peut comporter une image : collez-la dans le
cadre de l&apos;image ou chargez-la depuis votre ordinateur.
L&apos;image peut être ajustée au cadre ou, si elle est plus
petite, centrée. Les images sont enregistrées au même endroit
que le fichier des questions.

Quand le candidat a terminé le test, il reçoit aussitôt sa
correction et/ou ses résultats sont enregistrés dans un
fichier, selon vos choix dans les options.</translation>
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
        <translation>Tests QCM

Le fichier des résultats du candidat se trouve dans le même
dossier que le test, sous le nom « nom du candidat nom du test
», et s&apos;ouvre d&apos;un double clic.

Il indique la date et l&apos;heure du test, les points obtenus, les
questions mal répondues et les questions sans réponse.

Si le candidat passe le même test plusieurs fois, toutes ses
tentatives sont conservées dans le fichier.</translation>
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
        <translation>À propos de « Pondera »

Des jeux de quiz pour la classe : Connections, Serpents et
échelles et Aux courses pour deux joueurs ou deux équipes,
Millionaire et Vuz Ivu&apos;v aze Zazid pour un seul.

Les questions viennent de fichiers de quiz que vous pouvez
créer vous-même : appuyez sur Ctrl-E dans le menu des jeux
pour ouvrir l&apos;Éditeur.

« Tests QCM » dans le menu Fichier mène aux tests.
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
        <translation>À propos de « Pondera »

L&apos;Éditeur de jeux crée les fichiers de quiz (.pdg) où les cinq
jeux puisent leurs questions. L&apos;Éditeur de tests QCM écrit les
tests (.pdt) que les candidats passent à l&apos;écran, et range
leurs résultats à côté.

Les deux éditeurs proposent caractères étrangers et symboles,
et impriment ce qu&apos;ils ont créé.
</translation>
    </message>
</context>
<context>
    <name>HelpWindowBase</name>
    <message>
        <source>Pondera Help</source>
        <translation>Aide de Pondera</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>1 question</source>
        <translation>1 question</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 questions</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Level when the file gives none:</source>
        <translation>Niveau par défaut :</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>replace what cannot be stored with the closest letter</source>
        <translation>remplacer ce qui ne peut être enregistré par la lettre la plus proche</translation>
    </message>
    <message>
        <source>What is left out or changed, and why:</source>
        <translation>Ce qui est laissé de côté ou modifié, et pourquoi :</translation>
    </message>
    <message>
        <source>What is left out or changed, and why</source>
        <translation>Ce qui est laissé de côté ou modifié, et pourquoi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>To import: %1</source>
        <translation>À importer : %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Laissées de côté : %1</translation>
    </message>
    <message>
        <source>Nothing is left out.</source>
        <translation>Rien n&apos;est laissé de côté.</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>the question is not finished: it has no options</source>
        <translation>la question n&apos;est pas terminée : elle n&apos;a pas de réponses proposées</translation>
    </message>
    <message>
        <source>the question is not finished: it has no ANSWER line</source>
        <translation>la question n&apos;est pas terminée : elle n&apos;a pas de ligne ANSWER</translation>
    </message>
    <message>
        <source>an ANSWER line with no question before it</source>
        <translation>une ligne ANSWER sans question avant elle</translation>
    </message>
    <message>
        <source>the question has no options</source>
        <translation>la question n&apos;a pas de réponses proposées</translation>
    </message>
    <message>
        <source>its ANSWER line (line %1) does not give one letter</source>
        <translation>sa ligne ANSWER (ligne %1) ne donne pas une seule lettre</translation>
    </message>
    <message>
        <source>the question has only one option</source>
        <translation>la question n&apos;a qu&apos;une réponse proposée</translation>
    </message>
    <message>
        <source>the answer letter %1 is not one of the question&apos;s options</source>
        <translation>la lettre de réponse %1 ne correspond à aucune réponse proposée</translation>
    </message>
    <message>
        <source>two options have the letter %1</source>
        <translation>deux réponses proposées portent la lettre %1</translation>
    </message>
    <message>
        <source>a quoted cell is not closed; the rest of the file was not read</source>
        <translation>une cellule entre guillemets n&apos;est pas fermée ; la suite du fichier n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>the row has %1 cells; a question has at most 6: the question, the correct answer, three wrong answers and a level</source>
        <translation>la ligne a %1 cellules ; une question en a au plus 6 : la question, la bonne réponse, trois mauvaises réponses et un niveau</translation>
    </message>
    <message>
        <source>the level &quot;%1&quot; is not Easy, Medium, Difficult, 1, 2 or 3</source>
        <translation>le niveau « %1 » n&apos;est pas Easy, Medium, Difficult, 1, 2 ou 3</translation>
    </message>
    <message>
        <source>the row has no correct answer</source>
        <translation>la ligne n&apos;a pas de bonne réponse</translation>
    </message>
    <message>
        <source>GIFT, for a learning platform</source>
        <translation>GIFT, pour une plateforme d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Moodle XML, for a learning platform</source>
        <translation>Moodle XML, pour une plateforme d&apos;apprentissage</translation>
    </message>
    <message>
        <source>CSV, for a spreadsheet</source>
        <translation>CSV, pour un tableur</translation>
    </message>
    <message>
        <source>Questions (%1)</source>
        <translation>Questions (%1)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 (game question files only)</source>
        <translation>%1 (fichiers de questions des jeux seulement)</translation>
    </message>
    <message>
        <source>%1 cannot be read: there is no such file.</source>
        <translation>%1 ne peut pas être lu : ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB; Pondera reads files of questions of up to 16 MiB.</source>
        <translation>%1 dépasse 16 Mio ; Pondera lit des fichiers de questions de 16 Mio au plus.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it holds bytes that are no text in UTF-8, UTF-16 or Windows-1252.</source>
        <translation>%1 n&apos;est pas un fichier texte : il contient des octets qui ne sont du texte ni en UTF-8, ni en UTF-16, ni en Windows-1252.</translation>
    </message>
    <message>
        <source>%1 is not a file of questions Pondera knows: it reads %2.</source>
        <translation>%1 n&apos;est pas un fichier de questions que Pondera connaît : il lit %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file, then what is wrong with it</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>a true/false question; a game question has one correct answer and three wrong ones</source>
        <translation>une question vrai/faux ; une question de jeu a une bonne réponse et trois mauvaises</translation>
    </message>
    <message>
        <source>has 1 correct answer; a game question needs 1</source>
        <translation>a 1 bonne réponse ; une question de jeu en demande 1</translation>
    </message>
    <message>
        <source>has %1 correct answers; a game question needs 1</source>
        <translation>a %1 bonnes réponses ; une question de jeu en demande 1</translation>
    </message>
    <message>
        <source>has 1 wrong answer; a game question needs 3</source>
        <translation>a 1 mauvaise réponse ; une question de jeu en demande 3</translation>
    </message>
    <message>
        <source>has %1 wrong answers; a game question needs 3</source>
        <translation>a %1 mauvaises réponses ; une question de jeu en demande 3</translation>
    </message>
    <message>
        <source>the list is full: it holds %1 questions at most</source>
        <translation>la liste est pleine : elle contient au plus %1 questions</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a level and its count of questions</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 needs %2 more</source>
        <translation>%1 en demande encore %2</translation>
    </message>
    <message>
        <source>For a full game every level needs %1 questions: %2.</source>
        <translation>Pour une partie complète, chaque niveau demande %1 questions : %2.</translation>
    </message>
    <message>
        <source>The games cannot play this quiz: it has no %1 questions, and every level needs at least 1 (%2).</source>
        <translation>Les jeux ne peuvent pas jouer ce quiz : il n&apos;a pas de questions de niveau %1, et chaque niveau en demande au moins 1 (%2).</translation>
    </message>
    <message>
        <source>The games will say there are not enough questions (%1).</source>
        <translation>Les jeux signaleront un manque de questions (%1).</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>une question à développement</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>une question numérique</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>une question d&apos;appariement</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>une question à réponse courte</translation>
    </message>
    <message>
        <source>the answers do not begin with &quot;=&quot; or &quot;~&quot;</source>
        <translation>les réponses ne commencent pas par « = » ou « ~ »</translation>
    </message>
    <message>
        <source>the weight of answer %1 is not a percentage from -100 to 100</source>
        <translation>le poids de la réponse %1 n&apos;est pas un pourcentage de -100 à 100</translation>
    </message>
    <message>
        <source>no answer is marked correct</source>
        <translation>aucune réponse n&apos;est marquée juste</translation>
    </message>
    <message>
        <source>the title is not closed with &quot;::&quot;</source>
        <translation>le titre n&apos;est pas fermé par « :: »</translation>
    </message>
    <message>
        <source>a text with no answers (a description)</source>
        <translation>un texte sans réponses (une description)</translation>
    </message>
    <message>
        <source>the answers are not closed with &quot;}&quot;</source>
        <translation>les réponses ne sont pas fermées par « } »</translation>
    </message>
    <message>
        <source>several questions with no blank line between them; a blank line separates GIFT questions</source>
        <translation>plusieurs questions sans ligne vide entre elles ; une ligne vide sépare les questions GIFT</translation>
    </message>
    <message>
        <source>a random matching question</source>
        <translation>une question d&apos;appariement aléatoire</translation>
    </message>
    <message>
        <source>an embedded-answers (cloze) question</source>
        <translation>une question à réponses intégrées (cloze)</translation>
    </message>
    <message>
        <source>a description with no answers</source>
        <translation>une description sans réponses</translation>
    </message>
    <message>
        <source>a calculated question</source>
        <translation>une question calculée</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>une question à mots manquants</translation>
    </message>
    <message>
        <source>a drag-and-drop question</source>
        <translation>une question de glisser-déposer</translation>
    </message>
    <message>
        <source>an ordering question</source>
        <translation>une question de mise en ordre</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;</source>
        <translation>une question du type « %1 »</translation>
    </message>
    <message>
        <source>the true/false question does not say which answer is correct</source>
        <translation>la question vrai/faux ne dit pas quelle réponse est juste</translation>
    </message>
    <message>
        <source>the question has no answers</source>
        <translation>la question n&apos;a pas de réponses</translation>
    </message>
    <message>
        <source>the file declares a document type of its own, which Moodle XML does not have; Pondera does not read it.</source>
        <translation>le fichier déclare son propre type de document, que Moodle XML n&apos;a pas ; Pondera ne le lit pas.</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: it holds &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>le fichier n&apos;est pas du Moodle XML : il contient &lt;%1&gt;, pas &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: %1 at line %2.</source>
        <translation>le fichier n&apos;est pas du Moodle XML : %1 à la ligne %2.</translation>
    </message>
    <message>
        <source>the file is not well-formed XML from here (%1); the rest was not read</source>
        <translation>le fichier n&apos;est plus du XML bien formé à partir d&apos;ici (%1) ; la suite n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: it has no &lt;quiz&gt;.</source>
        <translation>le fichier n&apos;est pas du Moodle XML : il n&apos;a pas de &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>the character %1 (%2)</source>
        <translation>le caractère %1 (%2)</translation>
    </message>
    <message>
        <source>holds %1, which a Pondera file cannot store</source>
        <translation>contient %1, qu&apos;un fichier Pondera ne peut pas enregistrer</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>%1 est devenu %2</translation>
    </message>
    <message>
        <source>is %1 characters long, more than the %2 an editor&apos;s box holds</source>
        <translation>fait %1 caractères, plus que les %2 que contient une case d&apos;éditeur</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot;</source>
        <translation>la réponse « %1 »</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>la question</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the part of a question, then what is wrong with it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>answer %1 has no text</source>
        <translation>la réponse %1 n&apos;a pas de texte</translation>
    </message>
    <message>
        <source>has no question text</source>
        <translation>n&apos;a pas de texte de question</translation>
    </message>
    <message>
        <source>its lines were joined onto one line</source>
        <translation>ses lignes ont été réunies en une seule</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 figure plusieurs fois</translation>
    </message>
    <message>
        <source>%1 imported, %2 left out</source>
        <translation>%1 importées, %2 laissées de côté</translation>
    </message>
    <message>
        <source>the file holds no questions</source>
        <translation>le fichier ne contient aucune question</translation>
    </message>
    <message>
        <source>Feedback in the file was not taken in.</source>
        <translation>Les commentaires du fichier n&apos;ont pas été repris.</translation>
    </message>
    <message>
        <source>Pictures and files in the questions were not taken in.</source>
        <translation>Les images et fichiers des questions n&apos;ont pas été repris.</translation>
    </message>
    <message>
        <source>%1; Pondera asks multiple-choice and true/false questions only</source>
        <translation>%1 ; Pondera ne pose que des questions à choix multiple et vrai/faux</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Pondera will speak this language from its next start.</source>
        <translation>Pondera parlera cette langue dès son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>That is not the code on the board. Please try again.</source>
        <translation>Ce n&apos;est pas le code du tableau. Réessaie.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please wait a minute, then try again.</source>
        <translation>Trop de codes faux. Attends une minute, puis réessaie.</translation>
    </message>
    <message>
        <source>Please type your name (letters, numbers and blanks).</source>
        <translation>Tape ton nom (lettres, chiffres et espaces).</translation>
    </message>
    <message>
        <source>Someone has already joined with this name. Please type another.</source>
        <translation>Quelqu&apos;un a déjà rejoint le test avec ce nom. Tapes-en un autre.</translation>
    </message>
    <message>
        <source>The class is full: no more pupils can join this test.</source>
        <translation>La classe est complète : plus aucun élève ne peut rejoindre ce test.</translation>
    </message>
    <message>
        <source>The test is over.</source>
        <translation>Le test est terminé.</translation>
    </message>
    <message>
        <source>The test has not started yet.</source>
        <translation>Le test n&apos;a pas encore commencé.</translation>
    </message>
    <message>
        <source>You have finished this test.</source>
        <translation>Tu as terminé ce test.</translation>
    </message>
    <message>
        <source>Please join the test first.</source>
        <translation>Rejoins d&apos;abord le test.</translation>
    </message>
    <message>
        <source>Joining is paused for a moment. Please try again in a minute.</source>
        <translation>Les arrivées sont suspendues un moment. Réessaie dans une minute.</translation>
    </message>
    <message>
        <source>The request could not be understood.</source>
        <translation>La demande n&apos;a pas pu être comprise.</translation>
    </message>
    <message>
        <source>The request is too large.</source>
        <translation>La demande est trop grande.</translation>
    </message>
    <message>
        <source>There is no such page.</source>
        <translation>Cette page n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>Image introuvable</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Pondera live test</source>
        <translation>Test en direct Pondera</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Quelque chose n&apos;a pas marché. Réessaie.</translation>
    </message>
    <message>
        <source>The connection to the teacher&apos;s computer was lost. Your answers are kept; trying again…</source>
        <translation>La connexion à l&apos;ordinateur de l&apos;enseignant est perdue. Tes réponses sont gardées ; nouvel essai…</translation>
    </message>
    <message>
        <source>Join the test</source>
        <translation>Rejoindre le test</translation>
    </message>
    <message>
        <source>Code on the board</source>
        <translation>Code au tableau</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Hello, %1.</source>
        <translation>Bonjour %1 !</translation>
    </message>
    <message>
        <source>Wait for your teacher to start the test.</source>
        <translation>Attends que ton enseignant lance le test.</translation>
    </message>
    <message>
        <source>The question&apos;s picture</source>
        <translation>Image de la question</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>You have finished the test.</source>
        <translation>Tu as terminé le test.</translation>
    </message>
    <message>
        <source>Your answers have been handed in.</source>
        <translation>Tes réponses ont été rendues.</translation>
    </message>
    <message>
        <source>Your feedback will show here when your teacher ends the test.</source>
        <translation>Ton corrigé apparaîtra ici quand ton enseignant terminera le test.</translation>
    </message>
    <message>
        <source>Your teacher has stopped the test.</source>
        <translation>Ton enseignant a arrêté le test.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the code of the page&apos;s language: fr, de, es</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>LiveTestWindow</name>
    <message>
        <source>Live test</source>
        <translation>Test en direct</translation>
    </message>
    <message>
        <source>Someone is guessing the code</source>
        <translation>Quelqu&apos;un essaie de deviner le code</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Show each pupil&apos;s feedback as soon as they finish</source>
        <translation>Montrer le corrigé dès qu&apos;un élève termine</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Let back in</source>
        <translation>Réadmettre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nouveau code</translation>
    </message>
    <message>
        <source>Open this address and join with the code:</source>
        <translation>Ouvrez cette adresse et rejoignez le test avec le code :</translation>
    </message>
    <message>
        <source>The live test cannot use port %1.</source>
        <translation>Le test en direct ne peut pas utiliser le port %1.</translation>
    </message>
    <message>
        <source>The live test cannot find a free port.</source>
        <translation>Le test en direct ne trouve pas de port libre.</translation>
    </message>
    <message>
        <source>Live test: %1</source>
        <translation>Test en direct : %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code : %1</translation>
    </message>
    <message>
        <source>1 pupil has not finished the test.

Yes: record their answers as they stand.
No: drop their attempts.
Cancel: let them go on.</source>
        <translation>1 élève n&apos;a pas terminé le test.

Oui : enregistrer ses réponses telles quelles.
Non : abandonner sa tentative.
Annuler : le laisser continuer.</translation>
    </message>
    <message>
        <source>%1 pupils have not finished the test.

Yes: record their answers as they stand.
No: drop their attempts.
Cancel: let them go on.</source>
        <translation>%1 élèves n&apos;ont pas terminé le test.

Oui : enregistrer leurs réponses telles quelles.
Non : abandonner leurs tentatives.
Annuler : les laisser continuer.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Abandonné</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source> (not recorded)</source>
        <translation> (non enregistré)</translation>
    </message>
    <message>
        <source>May join again</source>
        <translation>Peut revenir</translation>
    </message>
    <message>
        <source>Name refused: in use</source>
        <translation>Nom refusé : déjà pris</translation>
    </message>
    <message>
        <source>%1 joined, %2 finished</source>
        <translation>%1 inscrits, %2 ont terminé</translation>
    </message>
    <message>
        <source>Press Start when the class is ready.</source>
        <translation>Appuyez sur Lancer quand la classe est prête.</translation>
    </message>
    <message>
        <source>The class is answering.</source>
        <translation>La classe répond.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source> The journal in the Data folder cannot be written.</source>
        <translation> Le journal du dossier Data ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>You scored %1 out of %2</source>
        <translation>Tu as obtenu %1 sur %2</translation>
    </message>
    <message>
        <source>Answer incorrect:</source>
        <translation>Réponse fausse :</translation>
    </message>
    <message>
        <source>Answers incorrect:</source>
        <translation>Réponses fausses :</translation>
    </message>
    <message>
        <source>true.</source>
        <translation>vrai.</translation>
    </message>
    <message>
        <source>false.</source>
        <translation>faux.</translation>
    </message>
    <message>
        <source>Correct answer: </source>
        <translation>Bonne réponse : </translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>Question unanswered:</source>
        <translation>Question sans réponse :</translation>
    </message>
    <message>
        <source>Questions unanswered:</source>
        <translation>Questions sans réponse :</translation>
    </message>
</context>
<context>
    <name>McTestWindow</name>
    <message>
        <source>Multiple-Choice Test</source>
        <translation>Test à choix multiples</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Live test…</source>
        <translation>Test en direct…</translation>
    </message>
    <message>
        <source>  True</source>
        <translation>  Vrai</translation>
    </message>
    <message>
        <source>  False</source>
        <translation>  Faux</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load test</source>
        <translation>&amp;Charger un test</translation>
    </message>
    <message>
        <source>&amp;Close test</source>
        <translation>&amp;Fermer le test</translation>
    </message>
    <message>
        <source>Class &amp;results…</source>
        <translation>&amp;Résultats de la classe…</translation>
    </message>
    <message>
        <source>Li&amp;ve test…</source>
        <translation>Test en &amp;direct…</translation>
    </message>
    <message>
        <source>&amp;Pondera Games</source>
        <translation>&amp;Jeux Pondera</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Pondera</source>
        <translation>À &amp;propos de Pondera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Multi-Choice Test Files</source>
        <translation>Fichiers de test à choix multiples</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Fichiers Pondera</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Multiple-Choice Tests</source>
        <translation>&amp;Tests QCM</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Snakes and Ladders</source>
        <translation>Serpents et échelles</translation>
    </message>
    <message>
        <source>At the races</source>
        <translation>Aux courses</translation>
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
        <translation>&amp;Aux courses</translation>
    </message>
    <message>
        <source>&amp;Snakes and Ladders</source>
        <translation>&amp;Serpents et échelles</translation>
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
        <translation>Voulez-vous vraiment supprimer cette question ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialog</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>You have selected too many answers. You will lose marks for this.</source>
        <translation>Tu as choisi trop de réponses. Tu vas perdre des points.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File already exists
Do you want to replace it?</source>
        <translation>Le fichier existe déjà
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source> The question on screen is not finished: the &quot;%1&quot; box is empty. </source>
        <translation> La question à l&apos;écran n&apos;est pas terminée : la case « %1 » est vide. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed since you opened it, by another teacher or in another window.

Save As…: keep both, and save your work under another name.
Overwrite: replace the other changes with your work.
Cancel: do not save now.</source>
        <translation>« %1 » a été modifié depuis que vous l&apos;avez ouvert, par un autre enseignant ou dans une autre fenêtre.

Enregistrer sous… : garder les deux, et enregistrer votre travail sous un autre nom.
Écraser : remplacer les autres modifications par votre travail.
Annuler : ne pas enregistrer maintenant.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Question %1 of the inserted file was left out: a test holds at most %2 questions. </source>
        <translation> La question %1 du fichier inséré a été laissée de côté : un test contient au plus %2 questions. </translation>
    </message>
    <message>
        <source> Questions %1 to %2 of the inserted file were left out: a test holds at most %3 questions. </source>
        <translation> Les questions %1 à %2 du fichier inséré ont été laissées de côté : un test contient au plus %3 questions. </translation>
    </message>
    <message>
        <source> Question %1 holds &quot;%2&quot;, a character that a Pondera file cannot keep. </source>
        <translation> La question %1 contient « %2 », un caractère qu&apos;un fichier Pondera ne peut pas conserver. </translation>
    </message>
    <message>
        <source> The font name &quot;%1&quot; cannot be kept in a Pondera file. </source>
        <translation> Le nom de police « %1 » ne peut pas être conservé dans un fichier Pondera. </translation>
    </message>
    <message>
        <source>     Invalid file !       </source>
        <translation>     Fichier non valide !       </translation>
    </message>
    <message>
        <source>     Insufficient questions !       </source>
        <translation>     Pas assez de questions !       </translation>
    </message>
    <message>
        <source> There are not enough questions 
 to make a meaningful game.</source>
        <translation> Il n&apos;y a pas assez de questions 
 pour faire une vraie partie.</translation>
    </message>
    <message>
        <source>  Can&apos;t write to drive !  </source>
        <translation>  Impossible d&apos;écrire sur le disque !  </translation>
    </message>
    <message>
        <source>  The printout could not be finished.  </source>
        <translation>  L&apos;impression n&apos;a pas pu être terminée.  </translation>
    </message>
</context>
<context>
    <name>MillOptionsDialog</name>
    <message>
        <source>Millionaire Options</source>
        <translation>Options de Millionaire</translation>
    </message>
    <message>
        <source>Lifelines</source>
        <translation>Jokers</translation>
    </message>
    <message>
        <source>Do a survey</source>
        <translation>Faire un sondage</translation>
    </message>
    <message>
        <source>Ask the expert</source>
        <translation>Demander à l&apos;expert</translation>
    </message>
    <message>
        <source> Cut the odds</source>
        <translation> Réduire le choix</translation>
    </message>
    <message>
        <source>Who will do the survey?</source>
        <translation>Qui fera le sondage ?</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>L&apos;ordinateur</translation>
    </message>
    <message>
        <source>Ourselves</source>
        <translation>Nous-mêmes</translation>
    </message>
    <message>
        <source>Who is the expert?</source>
        <translation>Qui est l&apos;expert ?</translation>
    </message>
    <message>
        <source>One of us</source>
        <translation>L&apos;un de nous</translation>
    </message>
    <message>
        <source>Show best score</source>
        <translation>Afficher le record</translation>
    </message>
</context>
<context>
    <name>Millionaire</name>
    <message>
        <source>Phone your friend now.</source>
        <translation>Appelez votre ami maintenant.</translation>
    </message>
    <message>
        <source>The correct answer is definitely %1.</source>
        <translation>La bonne réponse est sans aucun doute %1.</translation>
    </message>
    <message>
        <source>I&apos;m pretty sure the answer is %1.</source>
        <translation>Je suis presque sûr que la réponse est %1.</translation>
    </message>
    <message>
        <source>I think the answer is %1, but I&apos;m not sure.</source>
        <translation>Je pense que la réponse est %1, mais je n&apos;en suis pas sûr.</translation>
    </message>
    <message>
        <source>I&apos;m sorry. I really have no idea.</source>
        <translation>Désolé. Je n&apos;en ai vraiment aucune idée.</translation>
    </message>
    <message>
        <source>I&apos;m sorry. I don&apos;t have a clue.</source>
        <translation>Désolé. Je n&apos;en ai pas la moindre idée.</translation>
    </message>
    <message>
        <source>I think it might be %1, but I&apos;m really not sure.</source>
        <translation>C&apos;est peut-être %1, mais je ne suis vraiment pas sûr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Well done !</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>Not bad at all !</source>
        <translation>Pas mal du tout !</translation>
    </message>
    <message>
        <source>Better than nothing !</source>
        <translation>C&apos;est mieux que rien !</translation>
    </message>
    <message>
        <source>Oh dear!</source>
        <translation>Oh là là !</translation>
    </message>
    <message>
        <source>You didn&apos;t win anything.</source>
        <translation>Vous n&apos;avez rien gagné.</translation>
    </message>
    <message>
        <source>You&apos;ve won %1.</source>
        <translation>Vous avez gagné %1.</translation>
    </message>
</context>
<context>
    <name>MillionaireWindow</name>
    <message>
        <source> Do a survey </source>
        <translation> Faire un sondage </translation>
    </message>
    <message>
        <source> Ask the expert </source>
        <translation> Demander à l&apos;expert </translation>
    </message>
    <message>
        <source> Cut the odds </source>
        <translation> Réduire le choix </translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Question %1 : %2</translation>
    </message>
    <message>
        <source>Reached</source>
        <translation>Atteinte</translation>
    </message>
    <message>
        <source>You are here</source>
        <translation>Vous êtes ici</translation>
    </message>
    <message>
        <source>%1, used</source>
        <translation>%1, déjà utilisé</translation>
    </message>
    <message>
        <source>Take the money</source>
        <translation>Prendre l&apos;argent</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>MoveQuestionBoxDialog</name>
    <message>
        <source>Move current question to</source>
        <translation>Déplacer la question vers</translation>
    </message>
    <message>
        <source>beginning of file</source>
        <translation>le début du fichier</translation>
    </message>
    <message>
        <source>end of file</source>
        <translation>la fin du fichier</translation>
    </message>
    <message>
        <source>question number</source>
        <translation>la question n°</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numéro de question</translation>
    </message>
</context>
<context>
    <name>NewOrOldDialog</name>
    <message>
        <source>Create a new file</source>
        <translation>Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
</context>
<context>
    <name>NewQuestionBoxDialog</name>
    <message>
        <source>Insert question</source>
        <translation>Insérer la question</translation>
    </message>
    <message>
        <source>before current question</source>
        <translation>avant la question actuelle</translation>
    </message>
    <message>
        <source>after current question</source>
        <translation>après la question actuelle</translation>
    </message>
    <message>
        <source>at end of file</source>
        <translation>à la fin du fichier</translation>
    </message>
</context>
<context>
    <name>NoteDialog</name>
    <message>
        <source>If the candidate is told how many answers are correct, one mark will be deducted for each answer selected in excess of that number.</source>
        <translation>Si le candidat sait combien de réponses sont justes, un point est retiré pour chaque réponse choisie au-delà de ce nombre.</translation>
    </message>
    <message>
        <source>If the candidate is not told how many answers are correct, one mark will be deducted for each incorrect answer.</source>
        <translation>Si le candidat ne sait pas combien de réponses sont justes, un point est retiré pour chaque réponse fausse.</translation>
    </message>
    <message>
        <source>Subject to a minimum mark of 0.</source>
        <translation>La note ne descend pas sous 0.</translation>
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
        <translation>Fichiers Pondera (%1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>PhoneFriendDialog</name>
    <message>
        <source>Ask the expert</source>
        <translation>Demander à l&apos;expert</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation>Fichiers PDF (%1)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>QueryStopDialog</name>
    <message>
        <source>You haven&apos;t completed the test!</source>
        <translation>Tu n&apos;as pas terminé le test !</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QuestionListing</name>
    <message>
        <source>Filename: </source>
        <translation>Fichier : </translation>
    </message>
    <message>
        <source>A = Easy, B = Medium, C = Difficult</source>
        <translation>A = facile, B = moyen, C = difficile</translation>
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
        <translation>Éditeur Pondera</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Back to games</source>
        <translation>&amp;Retour aux jeux</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question :</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <translation>Bonne réponse :</translation>
    </message>
    <message>
        <source>Option %1:</source>
        <translation>Option %1 :</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Grade:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>Easy:</source>
        <translation>Facile :</translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation>Moyen :</translation>
    </message>
    <message>
        <source>Difficult:</source>
        <translation>Difficile :</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Fichiers Pondera</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>RaceOptionsDialog</name>
    <message>
        <source>At the races Settings</source>
        <translation>Paramètres de « At the races »</translation>
    </message>
</context>
<context>
    <name>Races</name>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gagne.</translation>
    </message>
</context>
<context>
    <name>RacesWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>A to play</source>
        <translation>À A de jouer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>A question for %1.</source>
        <translation>Une question pour %1.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>%1 on this computer</source>
        <translation>%1 sur cet ordinateur</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>SaveBoxDialog</name>
    <message>
        <source>Save file?</source>
        <translation>Enregistrer le fichier ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Time&apos;s up !</source>
        <translation>Temps écoulé !</translation>
    </message>
    <message>
        <source>OK, I give up!</source>
        <translation>D&apos;accord, j&apos;abandonne !</translation>
    </message>
    <message>
        <source>Fantastic !</source>
        <translation>Fantastique !</translation>
    </message>
    <message>
        <source>Well done !</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>Not bad at all !</source>
        <translation>Pas mal du tout !</translation>
    </message>
    <message>
        <source>Better than nothing !</source>
        <translation>C&apos;est mieux que rien !</translation>
    </message>
    <message>
        <source>Oh dear!</source>
        <translation>Oh là là !</translation>
    </message>
    <message>
        <source>You didn&apos;t win anything.</source>
        <translation>Vous n&apos;avez rien gagné.</translation>
    </message>
    <message>
        <source>You&apos;ve won %1.</source>
        <translation>Vous avez gagné %1.</translation>
    </message>
    <message>
        <source> 4 minutes</source>
        <translation> 4 minutes</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <translation> 5 minutes</translation>
    </message>
    <message>
        <source> 6 minutes</source>
        <translation> 6 minutes</translation>
    </message>
    <message>
        <source> Unlimited</source>
        <translation> Illimité</translation>
    </message>
</context>
<context>
    <name>SkyOptionsDialog</name>
    <message>
        <source>Vuz Ivu&apos;v aze Zazid Options</source>
        <translation>Options de Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>Show best score</source>
        <translation>Afficher le record</translation>
    </message>
    <message>
        <source>Number of Passes:</source>
        <translation>Nombre de passes :</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Minuteur :</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
</context>
<context>
    <name>SkyWindow</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant : %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Vous avez gagné</translation>
    </message>
</context>
<context>
    <name>SnakeOptionsDialog</name>
    <message>
        <source>Snakes and Ladders Options</source>
        <translation>Options de Snakes and Ladders</translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation>1 dé</translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation>2 dés</translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation>Arrivée au nombre exact</translation>
    </message>
</context>
<context>
    <name>Snakes</name>
    <message>
        <source>%1 wins.</source>
        <translation>%1 gagne.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>À %1 de jouer.</translation>
    </message>
    <message>
        <source>Back %1</source>
        <translation>Recule de %1</translation>
    </message>
    <message>
        <source>Forward %1</source>
        <translation>Avance de %1</translation>
    </message>
    <message>
        <source>Miss a turn</source>
        <translation>Passe ton tour</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rejoue</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivée</translation>
    </message>
</context>
<context>
    <name>SnakesWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Board: %1 on square %2, %3 on square %4</source>
        <translation>Plateau : %1 sur la case %2, %3 sur la case %4</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation>Au tour du joueur</translation>
    </message>
    <message>
        <source>No questions (Ctrl+N)</source>
        <translation>Sans questions (Ctrl+N)</translation>
    </message>
    <message>
        <source>Dice: %1</source>
        <translation>Dé : %1</translation>
    </message>
    <message>
        <source>Dice rolling</source>
        <translation>Les dés roulent</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Pondera Games</source>
        <translation>Jeux Pondera</translation>
    </message>
    <message>
        <source>Multiple-Choice Tests</source>
        <translation>Tests QCM</translation>
    </message>
</context>
<context>
    <name>TestAttempt</name>
    <message>
        <source>You may select more than one answer.</source>
        <translation>Tu peux choisir plusieurs réponses.</translation>
    </message>
    <message>
        <source>You are asked to answer %1 questions!</source>
        <translation>Tu dois donner %1 réponses !</translation>
    </message>
    <message>
        <source>The results could not be written to
%1

</source>
        <translation>Les résultats n&apos;ont pas pu être écrits dans
%1

</translation>
    </message>
    <message>
        <source>%1&apos;s answers are kept until the results are saved.</source>
        <translation>Les réponses de %1 sont gardées en attendant que les résultats soient enregistrés.</translation>
    </message>
    <message>
        <source>The file is in use by %1.</source>
        <translation>Le fichier est utilisé par %1.</translation>
    </message>
    <message>
        <source>%1&apos;s results will not be recorded anywhere, and the answers will be cleared.

Drop the results?</source>
        <translation>Les résultats de %1 ne seront enregistrés nulle part et les réponses seront effacées.

Abandonner les résultats ?</translation>
    </message>
    <message>
        <source>%1 answers are correct.</source>
        <translation>%1 réponses sont justes.</translation>
    </message>
    <message>
        <source>You have selected too many answers. You will lose marks for this.</source>
        <translation>Tu as choisi trop de réponses. Cela te fera perdre des points.</translation>
    </message>
    <message>
        <source>You have one or more questions unanswered!</source>
        <translation>Tu n&apos;as pas répondu à une ou plusieurs questions !</translation>
    </message>
    <message>
        <source>Waiting for the results file…</source>
        <translation>En attente du fichier de résultats…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Save elsewhere…</source>
        <translation>Enregistrer ailleurs…</translation>
    </message>
    <message>
        <source>Don&apos;t record</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Drop the results</source>
        <translation>Abandonner les résultats</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>Image introuvable</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source> Question %1 of %2</source>
        <translation> Question %1 sur %2</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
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
        <translation>Éditeur de tests à choix multiples</translation>
    </message>
    <message>
        <source>&amp;Back to Tests</source>
        <translation>&amp;Retour aux tests</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Question :</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source> Fit picture to frame</source>
        <translation> Ajuster l&apos;image au cadre</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source> True / False</source>
        <translation> Vrai / Faux</translation>
    </message>
    <message>
        <source> Multiple Choice</source>
        <translation> Choix multiple</translation>
    </message>
    <message>
        <source>Number of options</source>
        <translation>Nombre d&apos;options</translation>
    </message>
    <message>
        <source>Number of correct answers:</source>
        <translation>Nombre de bonnes réponses :</translation>
    </message>
    <message>
        <source>Tell the candidate how   many are correct.</source>
        <translation>Dire au candidat combien sont justes.</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <translation>Bonne réponse :</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Option %1:</source>
        <translation>Option %1 :</translation>
    </message>
    <message>
        <source>Picture Files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>     Not a valid picture !       </source>
        <translation>     Image non valide !       </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Multi-Choice Test Files</source>
        <translation>Fichiers de test à choix multiples</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Fichiers Pondera</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source> The picture of question %1 could not be read. Its file is kept as it is. </source>
        <translation> L&apos;image de la question %1 n&apos;a pas pu être lue. Son fichier est conservé tel quel. </translation>
    </message>
    <message>
        <source> The pictures of questions %1 could not be read. Their files are kept as they are. </source>
        <translation> Les images des questions %1 n&apos;ont pas pu être lues. Leurs fichiers sont conservés tels quels. </translation>
    </message>
    <message>
        <source>give one mark for each correct answer.</source>
        <translation>compter un point par bonne réponse.</translation>
    </message>
    <message>
        <source>give one mark only if all correct answers are selected.</source>
        <translation>compter un point si toutes les bonnes sont cochées.</translation>
    </message>
</context>
<context>
    <name>TestImport</name>
    <message>
        <source>has 1 answer; a test question has 2 to 5</source>
        <translation>a 1 réponse ; une question de test en a de 2 à 5</translation>
    </message>
    <message>
        <source>has %1 answers; a test question has 2 to 5</source>
        <translation>a %1 réponses ; une question de test en a de 2 à 5</translation>
    </message>
    <message>
        <source>has no correct answer</source>
        <translation>n&apos;a pas de bonne réponse</translation>
    </message>
    <message>
        <source>the test is full: it holds %1 questions at most</source>
        <translation>le test est plein : il contient %1 questions au plus</translation>
    </message>
</context>
<context>
    <name>TestListing</name>
    <message>
        <source>(picture) </source>
        <translation>(image) </translation>
    </message>
    <message>
        <source> [True / False]</source>
        <translation> [Vrai / Faux]</translation>
    </message>
    <message>
        <source>(You should choose %1 answers)</source>
        <translation>(Tu dois choisir %1 réponses)</translation>
    </message>
    <message>
        <source>(You may select more than one answer)</source>
        <translation>(Tu peux choisir plusieurs réponses)</translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Fichier : </translation>
    </message>
</context>
<context>
    <name>TestOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Save candidate&apos;s performance to disk</source>
        <translation>Enregistrer les résultats du candidat</translation>
    </message>
    <message>
        <source>Give candidate immediate feedback</source>
        <translation>Corrigé immédiat pour le candidat</translation>
    </message>
    <message>
        <source>Where there could be more than one correct answer,</source>
        <translation>S&apos;il peut y avoir plusieurs bonnes réponses,</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>You can change these options at any time by selecting &quot;Options&quot; from the &quot;View&quot; menu.</source>
        <translation>Vous pouvez modifier ces options à tout moment avec « Options » dans le menu « Affichage ».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TipBoxDialog</name>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>To access Editor mode, press Ctrl-E on the games menu screen or on the multiple-choice test screen.</source>
        <translation>Pour passer en mode Éditeur, appuyez sur Ctrl-E dans le menu des jeux ou dans l&apos;écran des tests QCM.</translation>
    </message>
    <message>
        <source> Don&apos;t show this again</source>
        <translation> Ne plus afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TwoPlayerOptionsDialog</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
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
