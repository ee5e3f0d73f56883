<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleControl</name>
    <message>
        <source>First question</source>
        <translation>Primera pregunta</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>Last question</source>
        <translation>Última pregunta</translation>
    </message>
</context>
<context>
    <name>AnswerArea</name>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation>Respuesta %1: %2</translation>
    </message>
    <message>
        <source>The right answer</source>
        <translation>La respuesta correcta</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Elegida</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>The class game cannot be opened: a part of Pondera is missing or damaged (%1).</source>
        <translation>No se puede abrir el juego en clase: falta una parte de Pondera o está dañada (%1).</translation>
    </message>
    <message>
        <source>A live test was left open, but its test file has changed or cannot be read. Its journal is kept as:
</source>
        <translation>Una prueba en directo quedó abierta, pero su archivo ha cambiado o no se puede leer. Su diario se conserva como:
</translation>
    </message>
    <message>
        <source>The live test of &quot;%1&quot; was left open when Pondera stopped; 1 pupil had not finished.
</source>
        <translation>La prueba en directo «%1» seguía abierta cuando Pondera se cerró; 1 alumno no había terminado.
</translation>
    </message>
    <message>
        <source>The live test of &quot;%1&quot; was left open when Pondera stopped; %2 pupils had not finished.
</source>
        <translation>La prueba en directo «%1» seguía abierta cuando Pondera se cerró; %2 alumnos no habían terminado.
</translation>
    </message>
    <message>
        <source>It began on %1 at %2.
</source>
        <translation>Empezó el %1 a las %2.
</translation>
    </message>
    <message>
        <source>
Yes: take it up again (the pupils reconnect and go on).
No: record their answers as they stand.
Cancel: decide at the next start.</source>
        <translation>
Sí: retomarla (los alumnos se vuelven a conectar y siguen).
No: guardar sus respuestas tal como están.
Cancelar: decidir en el próximo inicio.</translation>
    </message>
    <message>
        <source>The live test cannot be opened: a part of Pondera is missing or damaged (%1).</source>
        <translation>No se puede abrir la prueba en directo: falta una parte de Pondera o está dañada (%1).</translation>
    </message>
</context>
<context>
    <name>AskTheAudDialog</name>
    <message>
        <source>Do a survey</source>
        <translation>Hacer una encuesta</translation>
    </message>
    <message>
        <source>  Survey now being done</source>
        <translation>  Encuesta en curso</translation>
    </message>
    <message>
        <source>Do your survey now</source>
        <translation>Haced ya la encuesta</translation>
    </message>
</context>
<context>
    <name>BestScoreBoard</name>
    <message>
        <source>Best score</source>
        <translation>Mejor puntuación</translation>
    </message>
</context>
<context>
    <name>BlockOptionsDialog</name>
    <message>
        <source>Connections Settings</source>
        <translation>Configuración de Connections</translation>
    </message>
</context>
<context>
    <name>CharacterPalettes</name>
    <message>
        <source>Show foreign characters</source>
        <translation>Mostrar caracteres extranjeros</translation>
    </message>
    <message>
        <source>Show Symbols</source>
        <translation>Mostrar símbolos</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vacío</translation>
    </message>
</context>
<context>
    <name>ChoiceDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ClassBoardLayer</name>
    <message>
        <source>The podium</source>
        <translation>El podio</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
</context>
<context>
    <name>ClassGameWindow</name>
    <message>
        <source>The class game cannot listen on port %1.</source>
        <translation>El juego en clase no puede escuchar en el puerto %1.</translation>
    </message>
    <message>
        <source>The class game cannot find a free port.</source>
        <translation>El juego en clase no encuentra ningún puerto libre.</translation>
    </message>
    <message>
        <source>Play with the class</source>
        <translation>Jugar con la clase</translation>
    </message>
    <message>
        <source>Open this address on your phone or computer:</source>
        <translation>Abre esta dirección en tu móvil o tu ordenador:</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Código para unirse</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Each question stays open:</source>
        <translation>Cada pregunta queda abierta:</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>until I lock it</source>
        <translation>hasta que la cierre</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>Quitar el nombre</translation>
    </message>
    <message>
        <source>Let back in</source>
        <translation>Dejar volver</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nuevo código</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Cerrar votación</translation>
    </message>
    <message>
        <source>The class&apos;s table…</source>
        <translation>La tabla de la clase…</translation>
    </message>
    <message>
        <source>1 pupil</source>
        <translation>1 alumno</translation>
    </message>
    <message>
        <source>%1 pupils</source>
        <translation>%1 alumnos</translation>
    </message>
    <message>
        <source>[may join again]</source>
        <translation>[puede volver a unirse]</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>Question %1: %2 of %3 answered</source>
        <translation>Pregunta %1: %2 de %3 votos</translation>
    </message>
    <message>
        <source>No votes: choose an answer</source>
        <translation>Sin votos: elige una respuesta</translation>
    </message>
    <message>
        <source>The answer was %1: %2</source>
        <translation>La respuesta era %1: %2</translation>
    </message>
    <message>
        <source>Save the class&apos;s table</source>
        <translation>Guardar la tabla de la clase</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The class&apos;s table</source>
        <translation>La tabla de la clase</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>The table could not be saved.</source>
        <translation>No se ha podido guardar la tabla.</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>line %1 could not be read</source>
        <translation>no se pudo leer la línea %1</translation>
    </message>
    <message>
        <source>lines %1 could not be read</source>
        <translation>no se pudieron leer las líneas %1</translation>
    </message>
    <message>
        <source>the attempt at line %1 had no score and was left out</source>
        <translation>el intento de la línea %1 no tenía nota y se dejó fuera</translation>
    </message>
    <message>
        <source>the attempts at lines %1 had no score and were left out</source>
        <translation>los intentos de las líneas %1 no tenían nota y se dejaron fuera</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 holds no attempt.</source>
        <translation>%1 no contiene ningún intento.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>1 attempt is left out of the summary, the chart and the question counts: it was marked out of %1, and the test as it is now is marked out of %2, so it was an attempt at another version of it.</source>
        <translation>1 intento queda fuera del resumen, del gráfico y de los recuentos por pregunta: se calificó sobre %1, y la prueba tal como es ahora se califica sobre %2, así que fue un intento de otra versión de la prueba.</translation>
    </message>
    <message>
        <source>%3 attempts are left out of the summary, the chart and the question counts: they were marked out of %1, and the test as it is now is marked out of %2, so they were attempts at another version of it.</source>
        <translation>%3 intentos quedan fuera del resumen, del gráfico y de los recuentos por pregunta: se calificaron sobre %1, y la prueba tal como es ahora se califica sobre %2, así que fueron intentos de otra versión de la prueba.</translation>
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
        <translation>Calificado sobre %1: un intento de otra versión de la prueba, que ahora se califica sobre %2.</translation>
    </message>
    <message>
        <source>1 candidate</source>
        <translation>1 candidato</translation>
    </message>
    <message>
        <source>%1 candidates</source>
        <translation>%1 candidatos</translation>
    </message>
    <message>
        <source>Latest attempts by percent</source>
        <translation>Últimos intentos por porcentaje</translation>
    </message>
    <message>
        <source>Class results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Count the attempts at other versions as well</source>
        <translation>Contar también los intentos de otras versiones</translation>
    </message>
    <message>
        <source>Reading the results files: %v of %m</source>
        <translation>Leyendo los archivos de resultados: %v de %m</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Candidatos</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Candidato</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Wrong or unanswered in the latest attempts, by question (the hardest first)</source>
        <translation>Incorrectas o sin respuesta en los últimos intentos, por pregunta (las más difíciles primero)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Each candidate&apos;s results file lies beside the test: the candidate&apos;s name, a blank, the test&apos;s name and &quot;.txt&quot;. Where another test in the folder has a name that ends with this one&apos;s (&quot;Maths&quot; beside &quot;Advanced Maths&quot;), a file that could be either&apos;s belongs to the test with the longer name. Each candidate&apos;s latest attempt comes first, earlier ones below it; the summary, the chart and the question counts use the latest attempts. Dates and times are shown as the computer that wrote them wrote them. Results files are only read here, never changed.</source>
        <translation>El archivo de resultados de cada candidato está junto a la prueba: el nombre del candidato, un espacio, el nombre de la prueba y «.txt». Si otra prueba de la carpeta tiene un nombre que termina como el de esta («Mates» junto a «Mates avanzadas»), un archivo que podría ser de las dos pertenece a la prueba de nombre más largo. El último intento de cada candidato aparece primero y los anteriores debajo; el resumen, el gráfico y los recuentos por pregunta usan los últimos intentos. Las fechas y horas se muestran tal como las escribió el ordenador que las escribió. Aquí los archivos de resultados solo se leen, nunca se modifican.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Class results: %1</source>
        <translation>Resultados de la clase: %1</translation>
    </message>
    <message>
        <source>This test has no questions, so there are no marks to sum up.</source>
        <translation>Esta prueba no tiene preguntas, así que no hay notas que resumir.</translation>
    </message>
    <message>
        <source>No results yet for this test.</source>
        <translation>Todavía no hay resultados para esta prueba.</translation>
    </message>
    <message>
        <source>No results yet for this version of the test.</source>
        <translation>Todavía no hay resultados para esta versión de la prueba.</translation>
    </message>
    <message>
        <source>     Mean %1%     Median %2%     (latest attempts)</source>
        <translation>     Media %1 %     Mediana %2 %     (últimos intentos)</translation>
    </message>
    <message>
        <source>     (%1 out of 0, without a percent)</source>
        <translation>     (%1 sobre 0, sin porcentaje)</translation>
    </message>
    <message>
        <source>1 attempt at another version of the test is counted with the rest: their question numbers may not be this version&apos;s.</source>
        <translation>1 intento de otra versión de la prueba se cuenta con los demás: puede que sus números de pregunta no sean los de esta versión.</translation>
    </message>
    <message>
        <source>%1 attempts at other versions of the test are counted with the rest: their question numbers may not be this version&apos;s.</source>
        <translation>%1 intentos de otras versiones de la prueba se cuentan con los demás: puede que sus números de pregunta no sean los de esta versión.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must end in .pdg (a game question file) or .pdt (a test)</source>
        <translation>%1 debe terminar en .pdg (un archivo de preguntas de juego) o .pdt (una prueba)</translation>
    </message>
    <message>
        <source>%1 exists already; it is not overwritten</source>
        <translation>%1 ya existe; no se sobrescribe</translation>
    </message>
    <message>
        <source>%1 cannot be written: the folder %2 does not exist</source>
        <translation>no se puede escribir %1: la carpeta %2 no existe</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>--export writes %1, not &quot;%2&quot;</source>
        <translation>--export escribe %1, no «%2»</translation>
    </message>
    <message>
        <source>%1 is written for game question files only</source>
        <translation>%1 solo se escribe para archivos de preguntas de juego</translation>
    </message>
    <message>
        <source>cannot read the test %1 (%2)</source>
        <translation>no se puede leer la prueba %1 (%2)</translation>
    </message>
    <message>
        <source>cannot read the game question file %1</source>
        <translation>no se puede leer el archivo de preguntas de juego %1</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>no se pudo escribir la salida</translation>
    </message>
    <message>
        <source>Pondera: quiz games and multiple-choice tests for the classroom.</source>
        <translation>Pondera: juegos de preguntas y pruebas de opción múltiple para el aula.</translation>
    </message>
    <message>
        <source>Check the given files as the program reads them and print one line of JSON for each.</source>
        <translation>Comprobar los archivos indicados tal como los lee el programa e imprimir una línea de JSON por cada uno.</translation>
    </message>
    <message>
        <source>Open the file in the test runner, even a game question file.</source>
        <translation>Abrir el archivo en el ejecutor de pruebas, aunque sea un archivo de preguntas de juego.</translation>
    </message>
    <message>
        <source>Open the test in the test runner with its live test: the class sits it in their browsers.</source>
        <translation>Abrir la prueba en el ejecutor de pruebas con su prueba en directo: la clase la hace en sus navegadores.</translation>
    </message>
    <message>
        <source>Open the game question file in the game given by --game with the class&apos;s lobby: the class plays together from their own devices.</source>
        <translation>Abrir el archivo de preguntas en el juego indicado con --game, con la sala de espera de la clase: la clase juega junta desde sus propios dispositivos.</translation>
    </message>
    <message>
        <source>The game the class plays: millionaire or vuz.</source>
        <translation>El juego de la clase: millionaire o vuz.</translation>
    </message>
    <message>
        <source>The port of the live test or the class game (the first free from 8400 when not given).</source>
        <translation>El puerto de la prueba en directo o del juego en clase (si no se indica, el primero libre desde el 8400).</translation>
    </message>
    <message>
        <source>Print the class&apos;s results at the given test as CSV.</source>
        <translation>Imprimir en CSV los resultados de la clase en la prueba indicada.</translation>
    </message>
    <message>
        <source>Print the given game question file or test, as the editors print it, to a PDF file.</source>
        <translation>Imprimir en un archivo PDF el archivo de preguntas de juego o la prueba indicada, como la imprimen los editores.</translation>
    </message>
    <message>
        <source>Make this user&apos;s settings file, Data folder and copy of the samples as a start would, print where they are, and quit.</source>
        <translation>Crear el archivo de ajustes, la carpeta Data y la copia de los ejemplos de este usuario como lo haría un inicio, imprimir dónde están y salir.</translation>
    </message>
    <message>
        <source>Import the questions of a %1 file into a new game question file (OUT.pdg) or test (OUT.pdt), given after it; print what was left out and why.</source>
        <translation>Importar las preguntas de un archivo %1 a un nuevo archivo de preguntas de juego (OUT.pdg) o prueba (OUT.pdt), indicado después; imprimir lo que se dejó fuera y por qué.</translation>
    </message>
    <message>
        <source>With --import: replace what a Pondera file cannot store with the closest letter, instead of leaving the question out.</source>
        <translation>Con --import: sustituir lo que un archivo de Pondera no puede guardar por la letra más parecida, en vez de dejar fuera la pregunta.</translation>
    </message>
    <message>
        <source>With --import into a game question file: the level (easy, medium or difficult) of the questions whose file gives none; easy when not given.</source>
        <translation>Con --import a un archivo de preguntas de juego: el nivel (easy, medium o difficult) de las preguntas cuyo archivo no indica ninguno; easy si no se indica.</translation>
    </message>
    <message>
        <source>Write the given game question file or test to standard output as %1.</source>
        <translation>Escribir el archivo de preguntas de juego o la prueba indicada en la salida estándar como %1.</translation>
    </message>
    <message>
        <source>A file to open, or the files to check.</source>
        <translation>Un archivo para abrir, o los archivos para comprobar.</translation>
    </message>
    <message>
        <source>--check needs at least one file</source>
        <translation>--check necesita al menos un archivo</translation>
    </message>
    <message>
        <source>--results needs one test file</source>
        <translation>--results necesita un archivo de prueba</translation>
    </message>
    <message>
        <source>--print-pdf needs one game question file or test</source>
        <translation>--print-pdf necesita un archivo de preguntas de juego o una prueba</translation>
    </message>
    <message>
        <source>--import needs a source file and one OUT.pdg or OUT.pdt</source>
        <translation>--import necesita un archivo de origen y un OUT.pdg o OUT.pdt</translation>
    </message>
    <message>
        <source>--level takes easy, medium or difficult, not &quot;%1&quot;</source>
        <translation>--level admite easy, medium o difficult, no «%1»</translation>
    </message>
    <message>
        <source>--export needs one game question file or test</source>
        <translation>--export necesita un archivo de preguntas de juego o una prueba</translation>
    </message>
    <message>
        <source>--port needs a number from 1 to 65535</source>
        <translation>--port necesita un número del 1 al 65535</translation>
    </message>
    <message>
        <source>--live needs one test file</source>
        <translation>--live necesita un archivo de prueba</translation>
    </message>
    <message>
        <source>--class needs one game question file</source>
        <translation>--class necesita un archivo de preguntas</translation>
    </message>
    <message>
        <source>--class needs --game millionaire or --game vuz</source>
        <translation>--class necesita --game millionaire o --game vuz</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>cannot read the test %1</source>
        <translation>no se puede leer la prueba %1</translation>
    </message>
</context>
<context>
    <name>Connections</name>
    <message>
        <source>%1&apos;s turn. Choose a number:</source>
        <translation>Turno de %1. Elegid un número:</translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation>Gana %1.</translation>
    </message>
</context>
<context>
    <name>ConnectionsWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation>Casilla %1, %2</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>Add question %1</source>
        <translation>Añadir la pregunta %1</translation>
    </message>
    <message>
        <source>Change question %1</source>
        <translation>Cambiar la pregunta %1</translation>
    </message>
    <message>
        <source>Delete question %1</source>
        <translation>Borrar la pregunta %1</translation>
    </message>
    <message>
        <source>Move question %1 to %2</source>
        <translation>Mover la pregunta %1 al puesto %2</translation>
    </message>
    <message>
        <source>Insert file %1</source>
        <translation>Insertar el archivo %1</translation>
    </message>
    <message>
        <source>Import 1 question</source>
        <translation>Importar 1 pregunta</translation>
    </message>
    <message>
        <source>Import %1 questions</source>
        <translation>Importar %1 preguntas</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Cambiar la fuente</translation>
    </message>
    <message>
        <source>Change options</source>
        <translation>Cambiar las opciones</translation>
    </message>
</context>
<context>
    <name>EditorFrame</name>
    <message>
        <source>&amp;Games Editor</source>
        <translation>Editor de &amp;juegos</translation>
    </message>
    <message>
        <source>&amp;Multiple-choice Tests</source>
        <translation>Pruebas de opción &amp;múltiple</translation>
    </message>
    <message>
        <source>&amp;About Pondera</source>
        <translation>&amp;Acerca de Pondera</translation>
    </message>
    <message>
        <source>&amp;Move Question</source>
        <translation>&amp;Mover pregunta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Opci&amp;ones</translation>
    </message>
    <message>
        <source>&amp;Multiple-choice Test Editor</source>
        <translation>Editor de pruebas de opción &amp;múltiple</translation>
    </message>
    <message>
        <source>New Question</source>
        <translation>Nueva pregunta</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Borrar pregunta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar c&amp;omo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>Im&amp;portar…</translation>
    </message>
    <message>
        <source>Expor&amp;t…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;New Question</source>
        <translation>&amp;Nueva pregunta</translation>
    </message>
    <message>
        <source>&amp;Delete Question</source>
        <translation>&amp;Borrar pregunta</translation>
    </message>
    <message>
        <source>&amp;Insert File</source>
        <translation>&amp;Insertar archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Next Question</source>
        <translation>Pregunta &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous Question</source>
        <translation>Pregunta &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;First Question</source>
        <translation>&amp;Primera pregunta</translation>
    </message>
    <message>
        <source>&amp;Last Question</source>
        <translation>Ú&amp;ltima pregunta</translation>
    </message>
    <message>
        <source>Foreign &amp;Characters</source>
        <translation>&amp;Caracteres extranjeros</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>Sím&amp;bolos</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>EditorHelpDialog</name>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Games Editor</source>
        <translation>Editor de juegos</translation>
    </message>
    <message>
        <source>Multiple-Choice Test Editor</source>
        <translation>Editor de tests de opción múltiple</translation>
    </message>
    <message>
        <source>About Pondera</source>
        <translation>Acerca de Pondera</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Write the questions as:</source>
        <translation>Escribir las preguntas como:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FeedBackFormDialog</name>
    <message>
        <source>Feedback</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>GameFileDocument</name>
    <message>
        <source> Question %1 of %2</source>
        <translation> Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Opción 2</translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation>Opción 3</translation>
    </message>
    <message>
        <source>Option 4</source>
        <translation>Opción 4</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>Insertar archivo</translation>
    </message>
    <message>
        <source>     Can&apos;t find file !       </source>
        <translation>     ¡No se encuentra el archivo!       </translation>
    </message>
    <message>
        <source>     File too big!       </source>
        <translation>     ¡Archivo demasiado grande!       </translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GameWindowFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Abrir archivo</translation>
    </message>
    <message>
        <source>&amp;Close file</source>
        <translation>&amp;Cerrar archivo</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Play with the class…</source>
        <translation>&amp;Jugar con la clase…</translation>
    </message>
</context>
<context>
    <name>GetName2Dialog</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GetNameDialog</name>
    <message>
        <source>That&apos;s the best score so far.</source>
        <translation>Es la mejor puntuación hasta ahora.</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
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
        <translation>En el hipódromo</translation>
    </message>
    <message>
        <source>Snakes and Ladders</source>
        <translation>Serpientes y escaleras</translation>
    </message>
    <message>
        <source>Vuz Ivu&apos;v aze Zazid</source>
        <translation>Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>About Pondera</source>
        <translation>Acerca de Pondera</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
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
        <translation>&amp;En el hipódromo</translation>
    </message>
    <message>
        <source>&amp;Snakes and Ladders</source>
        <translation>&amp;Serpientes y escaleras</translation>
    </message>
    <message>
        <source>&amp;Vuz Ivu&apos;v aze Zazid</source>
        <translation>&amp;Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>About &amp;Pondera</source>
        <translation>Acerca de &amp;Pondera</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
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
        <translation>«Pondera» reúne cinco juegos de preguntas motivadores:
tres para dos jugadores (Connections, Serpientes y
escaleras y En el hipódromo) y dos para un jugador
(Millionaire y Vuz Ivu&apos;v aze Zazid).

Se incluyen doce cuestionarios de ejemplo: English 1, 2 y
3, French 1 y 2, German 1 y 2, Primary Maths, British
social history, Football, Pop Music y General Knowledge.

Pulsa Ctrl-E para entrar en el Editor, donde puedes crear
tus propios cuestionarios sobre cualquier tema, de
cualquier nivel y en cualquier idioma. Dispones de
caracteres extranjeros, símbolos matemáticos, etc.</translation>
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
        <translation>«Connections»

Este juego se parece al concurso de televisión
«Blockbusters». El objetivo es formar una cadena continua
de tu color de un lado al otro del tablero e impedir que
tu rival haga lo mismo.

Un jugador debe unir un lado con el otro, y el otro
jugador, arriba con abajo. Cada jugador elige la casilla
que quiere jugar y debe responder bien a una pregunta para
ganarla.</translation>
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
        <translation>«Millionaire»

Basado en el concurso de televisión «¿Quién quiere ser
millonario?», este juego ofrece la ocasión de ganar un
millón de libras (¡de mentira!). Cada respuesta correcta
gana más dinero, pero una respuesta equivocada puede
hacerlo perder todo. Al llegar a 1000 £, esa suma queda
asegurada; lo mismo ocurre con 32 000 £.

Puedes plantarte con el dinero ganado en cualquier
momento, y tienes tres comodines (opcionales): la
encuesta, la opinión del experto y la eliminación de dos
respuestas falsas. Cada comodín solo se puede usar una
vez.</translation>
    </message>
    <message>
        <source>&quot;At the Races&quot;

Two players choose their horses and race against each other.

Each correctly answered question allows that player&apos;s horse to
run a little faster than the other horse.  An incorrect answer,
however, means that that player&apos;s horse will be left behind.

About five correct answers is normally enough to win a race.</source>
        <translation>«En el hipódromo»

Dos jugadores eligen su caballo y compiten entre sí.

Cada respuesta correcta hace que el caballo de ese jugador
corra un poco más que el otro. En cambio, una respuesta
incorrecta hace que se quede atrás.

Normalmente bastan unas cinco respuestas correctas para
ganar una carrera.</translation>
    </message>
    <message>
        <source>&quot;Snakes and Ladders&quot;

The traditional dice game, but with a difference.  Before you can
go up a ladder you have to answer a question correctly.  And
you can avoid going down a snake the same way.

&quot;Settings&quot; allows you to choose a one or two dice game and
whether it is necessary to throw the exact number to finish the
game.</source>
        <translation>«Serpientes y escaleras»

El clásico juego de dados, pero con una diferencia: antes
de subir por una escalera hay que responder bien a una
pregunta. Y de la misma forma se puede evitar bajar por
una serpiente.

En los ajustes del juego puedes elegir jugar con uno o dos
dados y si hace falta sacar el número exacto para terminar
la partida.</translation>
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
        <translation>  «Vuz Ivu&apos;v aze Zazid»

  Dobla tu dinero (de mentira) con cada pregunta acertada.
  Sigue hasta que falles una.

  Puedes pasar hasta cinco preguntas (ver las opciones).
  El tiempo puede limitarse a 4, 5 o 6 minutos, o quedar
  sin límite (ver las opciones).

  ¿De verdad no hay límite para el dinero que se puede
  ganar? ¡Tendrás que hacerlo muy bien para averiguarlo!</translation>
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
        <translation>Editor de juegos

Escribe una pregunta seguida de la respuesta correcta y,
después, tres respuestas incorrectas. El ordenador cambia el
orden de las respuestas en cada partida.

Debes escribir al menos cinco preguntas en cada nivel: Fácil,
Medio y Difícil. Cuantas más preguntas escribas, más veces se
podrá jugar antes de que se repitan.

Los caracteres extranjeros y los símbolos que no están en el
teclado se obtienen con «Mostrar caracteres extranjeros» o
«Mostrar símbolos».</translation>
    </message>
    <message>
        <source>Games Editor

Save the file in a location that will be accessible to pupils playing
the games.  You can reload the file at any time to add questions
or make alterations.

Files may be amalgamated by loading one file, then going to &quot;Edit&quot;
and selecting &quot;Insert File&quot; to load a second file.</source>
        <translation>Editor de juegos

Guarda el archivo en una ubicación a la que puedan acceder los
alumnos que juegan. Puedes volver a abrirlo en cualquier
momento para añadir preguntas o hacer cambios.

Para unir archivos, abre uno y elige «Insertar archivo» en el
menú «Edición» para cargar el segundo.</translation>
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
        <translation>Editor de tests de opción múltiple

Antes de escribir un test, decide dónde se va a guardar. Elige
una ubicación a la que puedan acceder los candidatos. Conviene
crear una carpeta para cada test, porque en ella se guardará
más información, como las imágenes que quieras usar en el
test, los resultados de los candidatos, etc.

Antes de escribir las preguntas, también podrás elegir algunas
opciones, como la forma de puntuar el test y si el candidato
recibe la corrección al momento.</translation>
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
        <translation>Editor de tests de opción múltiple

Hay dos tipos de pregunta: verdadero/falso y opción múltiple.

En las de opción múltiple puedes ofrecer hasta cinco
respuestas, de las que cualquier número puede ser correcto, y
decir al candidato cuántas son correctas o dejarlo abierto.

Escribe siempre primero la respuesta o respuestas correctas y
después las incorrectas. El ordenador cambia su orden cada vez
que se usa el test.</translation>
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
        <translation>Editor de tests de opción múltiple

Los caracteres extranjeros y los símbolos que no están en el
teclado se obtienen con «Mostrar caracteres extranjeros» o
«Mostrar símbolos».

Puedes insertar preguntas nuevas en cualquier punto y cambiar
su orden con «Mover pregunta» del menú «Edición».

Para unir archivos, abre uno y elige «Insertar archivo» en el
menú «Edición» para cargar el segundo.</translation>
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
        <translation>Tests de opción múltiple

Una pregunta puede incluir una imagen: pégala en el cuadro de
imagen o cárgala desde tu ordenador. La imagen puede ajustarse
al marco o, si es más pequeña, quedar centrada. Las imágenes
se guardan en la misma ubicación que el archivo de preguntas.

Cuando el candidato termina el test, recibe la corrección al
momento y/o su resultado se guarda en un archivo, según lo que
hayas elegido en las opciones.</translation>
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
        <translation>Tests de opción múltiple

El archivo con el resultado del candidato está en la misma
carpeta que el test, con el nombre «nombre del candidato
nombre del test», y se abre con un doble clic.

Recoge la fecha y la hora del test, la puntuación obtenida,
las preguntas mal respondidas y las que quedaron sin
responder.

Si el candidato hace el mismo test más de una vez, todos los
intentos se guardan en el archivo.</translation>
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
        <translation>Acerca de «Pondera»

Juegos de preguntas para el aula: Connections, Serpientes
y escaleras y En el hipódromo para dos jugadores o
equipos, y Millionaire y Vuz Ivu&apos;v aze Zazid para uno.

Las preguntas salen de archivos de cuestionarios que
puedes crear tú mismo: pulsa Ctrl-E en el menú de juegos
para abrir el Editor.

«Tests de opción múltiple» en el menú Archivo lleva a los
tests.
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
        <translation>Acerca de «Pondera»

El Editor de juegos crea los archivos de cuestionarios (.pdg)
de los que los cinco juegos sacan sus preguntas. El Editor de
tests de opción múltiple escribe los tests (.pdt) que los
candidatos hacen en pantalla y guarda sus resultados junto a
ellos.

Los dos editores ofrecen caracteres extranjeros y símbolos, e
imprimen lo que has creado.
</translation>
    </message>
</context>
<context>
    <name>HelpWindowBase</name>
    <message>
        <source>Pondera Help</source>
        <translation>Ayuda de Pondera</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>1 question</source>
        <translation>1 pregunta</translation>
    </message>
    <message>
        <source>%1 questions</source>
        <translation>%1 preguntas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Level when the file gives none:</source>
        <translation>Nivel por defecto:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>replace what cannot be stored with the closest letter</source>
        <translation>sustituir lo que no se puede guardar por la letra más parecida</translation>
    </message>
    <message>
        <source>What is left out or changed, and why:</source>
        <translation>Lo que se omite o se cambia, y por qué:</translation>
    </message>
    <message>
        <source>What is left out or changed, and why</source>
        <translation>Lo que se omite o se cambia, y por qué</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>To import: %1</source>
        <translation>Para importar: %1</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Omitidas: %1</translation>
    </message>
    <message>
        <source>Nothing is left out.</source>
        <translation>No se omite nada.</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>the question is not finished: it has no options</source>
        <translation>la pregunta no está terminada: no tiene opciones</translation>
    </message>
    <message>
        <source>the question is not finished: it has no ANSWER line</source>
        <translation>la pregunta no está terminada: no tiene línea ANSWER</translation>
    </message>
    <message>
        <source>an ANSWER line with no question before it</source>
        <translation>una línea ANSWER sin pregunta delante</translation>
    </message>
    <message>
        <source>the question has no options</source>
        <translation>la pregunta no tiene opciones</translation>
    </message>
    <message>
        <source>its ANSWER line (line %1) does not give one letter</source>
        <translation>su línea ANSWER (línea %1) no indica una sola letra</translation>
    </message>
    <message>
        <source>the question has only one option</source>
        <translation>la pregunta solo tiene una opción</translation>
    </message>
    <message>
        <source>the answer letter %1 is not one of the question&apos;s options</source>
        <translation>la letra de respuesta %1 no es ninguna de las opciones de la pregunta</translation>
    </message>
    <message>
        <source>two options have the letter %1</source>
        <translation>dos opciones tienen la letra %1</translation>
    </message>
    <message>
        <source>a quoted cell is not closed; the rest of the file was not read</source>
        <translation>una celda entre comillas no está cerrada; el resto del archivo no se ha leído</translation>
    </message>
    <message>
        <source>the row has %1 cells; a question has at most 6: the question, the correct answer, three wrong answers and a level</source>
        <translation>la fila tiene %1 celdas; una pregunta tiene como máximo 6: la pregunta, la respuesta correcta, tres respuestas incorrectas y un nivel</translation>
    </message>
    <message>
        <source>the level &quot;%1&quot; is not Easy, Medium, Difficult, 1, 2 or 3</source>
        <translation>el nivel «%1» no es Easy, Medium, Difficult, 1, 2 ni 3</translation>
    </message>
    <message>
        <source>the row has no correct answer</source>
        <translation>la fila no tiene respuesta correcta</translation>
    </message>
    <message>
        <source>GIFT, for a learning platform</source>
        <translation>GIFT, para una plataforma de aprendizaje</translation>
    </message>
    <message>
        <source>Moodle XML, for a learning platform</source>
        <translation>Moodle XML, para una plataforma de aprendizaje</translation>
    </message>
    <message>
        <source>CSV, for a spreadsheet</source>
        <translation>CSV, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Questions (%1)</source>
        <translation>Preguntas (%1)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 (game question files only)</source>
        <translation>%1 (solo archivos de preguntas de los juegos)</translation>
    </message>
    <message>
        <source>%1 cannot be read: there is no such file.</source>
        <translation>No se puede leer %1: ese archivo no existe.</translation>
    </message>
    <message>
        <source>%1 is larger than 16 MiB; Pondera reads files of questions of up to 16 MiB.</source>
        <translation>%1 ocupa más de 16 MiB; Pondera lee archivos de preguntas de hasta 16 MiB.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it holds bytes that are no text in UTF-8, UTF-16 or Windows-1252.</source>
        <translation>%1 no es un archivo de texto: contiene bytes que no son texto en UTF-8, UTF-16 ni Windows-1252.</translation>
    </message>
    <message>
        <source>%1 is not a file of questions Pondera knows: it reads %2.</source>
        <translation>%1 no es un archivo de preguntas que Pondera conozca: lee %2.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file, then what is wrong with it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>a true/false question; a game question has one correct answer and three wrong ones</source>
        <translation>una pregunta de verdadero/falso; una pregunta de juego tiene una respuesta correcta y tres incorrectas</translation>
    </message>
    <message>
        <source>has 1 correct answer; a game question needs 1</source>
        <translation>tiene 1 respuesta correcta; una pregunta de juego necesita 1</translation>
    </message>
    <message>
        <source>has %1 correct answers; a game question needs 1</source>
        <translation>tiene %1 respuestas correctas; una pregunta de juego necesita 1</translation>
    </message>
    <message>
        <source>has 1 wrong answer; a game question needs 3</source>
        <translation>tiene 1 respuesta incorrecta; una pregunta de juego necesita 3</translation>
    </message>
    <message>
        <source>has %1 wrong answers; a game question needs 3</source>
        <translation>tiene %1 respuestas incorrectas; una pregunta de juego necesita 3</translation>
    </message>
    <message>
        <source>the list is full: it holds %1 questions at most</source>
        <translation>la lista está llena: admite como máximo %1 preguntas</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a level and its count of questions</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 needs %2 more</source>
        <translation>%1 necesita %2 más</translation>
    </message>
    <message>
        <source>For a full game every level needs %1 questions: %2.</source>
        <translation>Para una partida completa, cada nivel necesita %1 preguntas: %2.</translation>
    </message>
    <message>
        <source>The games cannot play this quiz: it has no %1 questions, and every level needs at least 1 (%2).</source>
        <translation>Los juegos no pueden usar este cuestionario: no tiene preguntas de nivel %1, y cada nivel necesita al menos 1 (%2).</translation>
    </message>
    <message>
        <source>The games will say there are not enough questions (%1).</source>
        <translation>Los juegos avisarán de que no hay suficientes preguntas (%1).</translation>
    </message>
    <message>
        <source>an essay question</source>
        <translation>una pregunta de ensayo</translation>
    </message>
    <message>
        <source>a numerical question</source>
        <translation>una pregunta numérica</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>a short-answer question</source>
        <translation>una pregunta de respuesta corta</translation>
    </message>
    <message>
        <source>the answers do not begin with &quot;=&quot; or &quot;~&quot;</source>
        <translation>las respuestas no empiezan por «=» ni «~»</translation>
    </message>
    <message>
        <source>the weight of answer %1 is not a percentage from -100 to 100</source>
        <translation>el peso de la respuesta %1 no es un porcentaje de -100 a 100</translation>
    </message>
    <message>
        <source>no answer is marked correct</source>
        <translation>ninguna respuesta está marcada como correcta</translation>
    </message>
    <message>
        <source>the title is not closed with &quot;::&quot;</source>
        <translation>el título no se cierra con «::»</translation>
    </message>
    <message>
        <source>a text with no answers (a description)</source>
        <translation>un texto sin respuestas (una descripción)</translation>
    </message>
    <message>
        <source>the answers are not closed with &quot;}&quot;</source>
        <translation>las respuestas no se cierran con «}»</translation>
    </message>
    <message>
        <source>several questions with no blank line between them; a blank line separates GIFT questions</source>
        <translation>varias preguntas sin línea en blanco entre ellas; una línea en blanco separa las preguntas GIFT</translation>
    </message>
    <message>
        <source>a random matching question</source>
        <translation>una pregunta de emparejamiento aleatorio</translation>
    </message>
    <message>
        <source>an embedded-answers (cloze) question</source>
        <translation>una pregunta de respuestas incrustadas (cloze)</translation>
    </message>
    <message>
        <source>a description with no answers</source>
        <translation>una descripción sin respuestas</translation>
    </message>
    <message>
        <source>a calculated question</source>
        <translation>una pregunta calculada</translation>
    </message>
    <message>
        <source>a missing-word question</source>
        <translation>una pregunta de palabras perdidas</translation>
    </message>
    <message>
        <source>a drag-and-drop question</source>
        <translation>una pregunta de arrastrar y soltar</translation>
    </message>
    <message>
        <source>an ordering question</source>
        <translation>una pregunta de ordenación</translation>
    </message>
    <message>
        <source>a question of the type &quot;%1&quot;</source>
        <translation>una pregunta del tipo «%1»</translation>
    </message>
    <message>
        <source>the true/false question does not say which answer is correct</source>
        <translation>la pregunta de verdadero/falso no dice qué respuesta es la correcta</translation>
    </message>
    <message>
        <source>the question has no answers</source>
        <translation>la pregunta no tiene respuestas</translation>
    </message>
    <message>
        <source>the file declares a document type of its own, which Moodle XML does not have; Pondera does not read it.</source>
        <translation>el archivo declara un tipo de documento propio, que Moodle XML no tiene; Pondera no lo lee.</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: it holds &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>el archivo no es Moodle XML: contiene &lt;%1&gt;, no &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: %1 at line %2.</source>
        <translation>el archivo no es Moodle XML: %1 en la línea %2.</translation>
    </message>
    <message>
        <source>the file is not well-formed XML from here (%1); the rest was not read</source>
        <translation>el archivo no es XML bien formado a partir de aquí (%1); el resto no se ha leído</translation>
    </message>
    <message>
        <source>the file is not Moodle XML: it has no &lt;quiz&gt;.</source>
        <translation>el archivo no es Moodle XML: no tiene &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>the character %1 (%2)</source>
        <translation>el carácter %1 (%2)</translation>
    </message>
    <message>
        <source>holds %1, which a Pondera file cannot store</source>
        <translation>contiene %1, que un archivo de Pondera no puede guardar</translation>
    </message>
    <message>
        <source>%1 became %2</source>
        <translation>%1 pasó a ser %2</translation>
    </message>
    <message>
        <source>is %1 characters long, more than the %2 an editor&apos;s box holds</source>
        <translation>tiene %1 caracteres, más de los %2 que admite un cuadro del editor</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot;</source>
        <translation>la respuesta «%1»</translation>
    </message>
    <message>
        <source>the question</source>
        <translation>la pregunta</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the part of a question, then what is wrong with it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>answer %1 has no text</source>
        <translation>la respuesta %1 no tiene texto</translation>
    </message>
    <message>
        <source>has no question text</source>
        <translation>no tiene texto de pregunta</translation>
    </message>
    <message>
        <source>its lines were joined onto one line</source>
        <translation>sus líneas se han unido en una sola</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>%1 imported, %2 left out</source>
        <translation>%1 importadas, %2 omitidas</translation>
    </message>
    <message>
        <source>the file holds no questions</source>
        <translation>el archivo no contiene preguntas</translation>
    </message>
    <message>
        <source>Feedback in the file was not taken in.</source>
        <translation>No se han incorporado los comentarios del archivo.</translation>
    </message>
    <message>
        <source>Pictures and files in the questions were not taken in.</source>
        <translation>No se han incorporado las imágenes ni los archivos de las preguntas.</translation>
    </message>
    <message>
        <source>%1; Pondera asks multiple-choice and true/false questions only</source>
        <translation>%1; Pondera solo hace preguntas de opción múltiple y de verdadero/falso</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Pondera will speak this language from its next start.</source>
        <translation>Pondera hablará este idioma a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>LivePage</name>
    <message>
        <source>That is not the code on the board. Please try again.</source>
        <translation>Ese no es el código de la pizarra. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please wait a minute, then try again.</source>
        <translation>Demasiados códigos incorrectos. Espera un minuto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Please type your name (letters, numbers and blanks).</source>
        <translation>Escribe tu nombre (letras, números y espacios).</translation>
    </message>
    <message>
        <source>Someone has already joined with this name. Please type another.</source>
        <translation>Alguien ya se ha unido con este nombre. Escribe otro.</translation>
    </message>
    <message>
        <source>The class is full: no more pupils can join this test.</source>
        <translation>La clase está completa: ningún alumno más puede unirse a esta prueba.</translation>
    </message>
    <message>
        <source>The test is over.</source>
        <translation>La prueba ha terminado.</translation>
    </message>
    <message>
        <source>The test has not started yet.</source>
        <translation>La prueba todavía no ha empezado.</translation>
    </message>
    <message>
        <source>You have finished this test.</source>
        <translation>Has terminado esta prueba.</translation>
    </message>
    <message>
        <source>Please join the test first.</source>
        <translation>Primero únete a la prueba.</translation>
    </message>
    <message>
        <source>Joining is paused for a moment. Please try again in a minute.</source>
        <translation>Las entradas están en pausa un momento. Vuelve a intentarlo dentro de un minuto.</translation>
    </message>
    <message>
        <source>The request could not be understood.</source>
        <translation>No se pudo entender la petición.</translation>
    </message>
    <message>
        <source>The request is too large.</source>
        <translation>La petición es demasiado grande.</translation>
    </message>
    <message>
        <source>There is no such page.</source>
        <translation>Esa página no existe.</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>No se encuentra la imagen</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Pondera live test</source>
        <translation>Prueba en directo de Pondera</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo ha fallado. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The connection to the teacher&apos;s computer was lost. Your answers are kept; trying again…</source>
        <translation>Se perdió la conexión con el ordenador del profesor. Tus respuestas se conservan; reintentando…</translation>
    </message>
    <message>
        <source>Join the test</source>
        <translation>Unirse a la prueba</translation>
    </message>
    <message>
        <source>Code on the board</source>
        <translation>Código de la pizarra</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Hello, %1.</source>
        <translation>Hola, %1.</translation>
    </message>
    <message>
        <source>Wait for your teacher to start the test.</source>
        <translation>Espera a que tu profesor empiece la prueba.</translation>
    </message>
    <message>
        <source>The question&apos;s picture</source>
        <translation>Imagen de la pregunta</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>You have finished the test.</source>
        <translation>Has terminado la prueba.</translation>
    </message>
    <message>
        <source>Your answers have been handed in.</source>
        <translation>Tus respuestas se han entregado.</translation>
    </message>
    <message>
        <source>Your feedback will show here when your teacher ends the test.</source>
        <translation>Tu corrección aparecerá aquí cuando tu profesor termine la prueba.</translation>
    </message>
    <message>
        <source>Your teacher has stopped the test.</source>
        <translation>Tu profesor ha detenido la prueba.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the code of the page&apos;s language: fr, de, es</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>LiveTestWindow</name>
    <message>
        <source>Live test</source>
        <translation>Prueba en directo</translation>
    </message>
    <message>
        <source>Someone is guessing the code</source>
        <translation>Alguien intenta adivinar el código</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Show each pupil&apos;s feedback as soon as they finish</source>
        <translation>Mostrar la corrección en cuanto terminen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Let back in</source>
        <translation>Dejar volver</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nuevo código</translation>
    </message>
    <message>
        <source>Open this address and join with the code:</source>
        <translation>Abrid esta dirección y uníos con el código:</translation>
    </message>
    <message>
        <source>The live test cannot use port %1.</source>
        <translation>La prueba en directo no puede usar el puerto %1.</translation>
    </message>
    <message>
        <source>The live test cannot find a free port.</source>
        <translation>La prueba en directo no encuentra ningún puerto libre.</translation>
    </message>
    <message>
        <source>Live test: %1</source>
        <translation>Prueba en directo: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Código: %1</translation>
    </message>
    <message>
        <source>1 pupil has not finished the test.

Yes: record their answers as they stand.
No: drop their attempts.
Cancel: let them go on.</source>
        <translation>1 alumno no ha terminado la prueba.

Sí: guardar sus respuestas tal como están.
No: descartar su intento.
Cancelar: dejarle seguir.</translation>
    </message>
    <message>
        <source>%1 pupils have not finished the test.

Yes: record their answers as they stand.
No: drop their attempts.
Cancel: let them go on.</source>
        <translation>%1 alumnos no han terminado la prueba.

Sí: guardar sus respuestas tal como están.
No: descartar sus intentos.
Cancelar: dejarles seguir.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Descartado</translation>
    </message>
    <message>
        <source>%1 out of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source> (not recorded)</source>
        <translation> (no guardado)</translation>
    </message>
    <message>
        <source>May join again</source>
        <translation>Puede volver a entrar</translation>
    </message>
    <message>
        <source>Name refused: in use</source>
        <translation>Nombre rechazado: ya en uso</translation>
    </message>
    <message>
        <source>%1 joined, %2 finished</source>
        <translation>%1 unidos, %2 han terminado</translation>
    </message>
    <message>
        <source>Press Start when the class is ready.</source>
        <translation>Pulsa Empezar cuando la clase esté lista.</translation>
    </message>
    <message>
        <source>The class is answering.</source>
        <translation>La clase está respondiendo.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenida.</translation>
    </message>
    <message>
        <source> The journal in the Data folder cannot be written.</source>
        <translation> No se puede escribir el diario de la carpeta Data.</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>You scored %1 out of %2</source>
        <translation>Has sacado %1 de %2</translation>
    </message>
    <message>
        <source>Answer incorrect:</source>
        <translation>Respuesta incorrecta:</translation>
    </message>
    <message>
        <source>Answers incorrect:</source>
        <translation>Respuestas incorrectas:</translation>
    </message>
    <message>
        <source>true.</source>
        <translation>verdadero.</translation>
    </message>
    <message>
        <source>false.</source>
        <translation>falso.</translation>
    </message>
    <message>
        <source>Correct answer: </source>
        <translation>Respuesta correcta: </translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Question unanswered:</source>
        <translation>Pregunta sin responder:</translation>
    </message>
    <message>
        <source>Questions unanswered:</source>
        <translation>Preguntas sin responder:</translation>
    </message>
</context>
<context>
    <name>McTestWindow</name>
    <message>
        <source>Multiple-Choice Test</source>
        <translation>Prueba de opción múltiple</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Live test…</source>
        <translation>Prueba en directo…</translation>
    </message>
    <message>
        <source>  True</source>
        <translation>  Cierto</translation>
    </message>
    <message>
        <source>  False</source>
        <translation>  Falso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load test</source>
        <translation>&amp;Cargar prueba</translation>
    </message>
    <message>
        <source>&amp;Close test</source>
        <translation>Ce&amp;rrar prueba</translation>
    </message>
    <message>
        <source>Class &amp;results…</source>
        <translation>Res&amp;ultados de la clase…</translation>
    </message>
    <message>
        <source>Li&amp;ve test…</source>
        <translation>Prueba en &amp;directo…</translation>
    </message>
    <message>
        <source>&amp;Pondera Games</source>
        <translation>&amp;Juegos de Pondera</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Pondera</source>
        <translation>&amp;Acerca de Pondera</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Multi-Choice Test Files</source>
        <translation>Archivos de prueba de opción múltiple</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Archivos de Pondera</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Guardar los resultados</translation>
    </message>
    <message>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Multiple-Choice Tests</source>
        <translation>&amp;Tests de opción múltiple</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Snakes and Ladders</source>
        <translation>Serpientes y escaleras</translation>
    </message>
    <message>
        <source>At the races</source>
        <translation>En el hipódromo</translation>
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
        <translation>&amp;En el hipódromo</translation>
    </message>
    <message>
        <source>&amp;Snakes and Ladders</source>
        <translation>&amp;Serpientes y escaleras</translation>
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
        <translation>¿Seguro que quieres borrar esta pregunta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialog</name>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>You have selected too many answers. You will lose marks for this.</source>
        <translation>Has elegido demasiadas respuestas. Perderás puntos por ello.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File already exists
Do you want to replace it?</source>
        <translation>El archivo ya existe
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source> The question on screen is not finished: the &quot;%1&quot; box is empty. </source>
        <translation> La pregunta en pantalla no está terminada: el cuadro «%1» está vacío. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed since you opened it, by another teacher or in another window.

Save As…: keep both, and save your work under another name.
Overwrite: replace the other changes with your work.
Cancel: do not save now.</source>
        <translation>«%1» ha cambiado desde que lo abriste, por otro profesor o en otra ventana.

Guardar como…: conservar ambos y guardar tu trabajo con otro nombre.
Sobrescribir: reemplazar los otros cambios por tu trabajo.
Cancelar: no guardar ahora.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Question %1 of the inserted file was left out: a test holds at most %2 questions. </source>
        <translation> Se ha omitido la pregunta %1 del archivo insertado: un test admite como máximo %2 preguntas. </translation>
    </message>
    <message>
        <source> Questions %1 to %2 of the inserted file were left out: a test holds at most %3 questions. </source>
        <translation> Se han omitido las preguntas %1 a %2 del archivo insertado: un test admite como máximo %3 preguntas. </translation>
    </message>
    <message>
        <source> Question %1 holds &quot;%2&quot;, a character that a Pondera file cannot keep. </source>
        <translation> La pregunta %1 contiene «%2», un carácter que un archivo de Pondera no puede guardar. </translation>
    </message>
    <message>
        <source> The font name &quot;%1&quot; cannot be kept in a Pondera file. </source>
        <translation> El nombre de fuente «%1» no se puede guardar en un archivo de Pondera. </translation>
    </message>
    <message>
        <source>     Invalid file !       </source>
        <translation>     ¡Archivo no válido!       </translation>
    </message>
    <message>
        <source>     Insufficient questions !       </source>
        <translation>     ¡No hay suficientes preguntas!       </translation>
    </message>
    <message>
        <source> There are not enough questions 
 to make a meaningful game.</source>
        <translation> No hay suficientes preguntas 
 para una partida de verdad.</translation>
    </message>
    <message>
        <source>  Can&apos;t write to drive !  </source>
        <translation>  ¡No se puede escribir en la unidad!  </translation>
    </message>
    <message>
        <source>  The printout could not be finished.  </source>
        <translation>  No se pudo terminar la impresión.  </translation>
    </message>
</context>
<context>
    <name>MillOptionsDialog</name>
    <message>
        <source>Millionaire Options</source>
        <translation>Opciones de Millionaire</translation>
    </message>
    <message>
        <source>Lifelines</source>
        <translation>Comodines</translation>
    </message>
    <message>
        <source>Do a survey</source>
        <translation>Hacer una encuesta</translation>
    </message>
    <message>
        <source>Ask the expert</source>
        <translation>Preguntar al experto</translation>
    </message>
    <message>
        <source> Cut the odds</source>
        <translation> Reducir opciones</translation>
    </message>
    <message>
        <source>Who will do the survey?</source>
        <translation>¿Quién hará la encuesta?</translation>
    </message>
    <message>
        <source>The computer</source>
        <translation>El ordenador</translation>
    </message>
    <message>
        <source>Ourselves</source>
        <translation>Nosotros</translation>
    </message>
    <message>
        <source>Who is the expert?</source>
        <translation>¿Quién es el experto?</translation>
    </message>
    <message>
        <source>One of us</source>
        <translation>Uno de nosotros</translation>
    </message>
    <message>
        <source>Show best score</source>
        <translation>Mostrar el récord</translation>
    </message>
</context>
<context>
    <name>Millionaire</name>
    <message>
        <source>Phone your friend now.</source>
        <translation>Llama ahora a tu amigo.</translation>
    </message>
    <message>
        <source>The correct answer is definitely %1.</source>
        <translation>La respuesta correcta es, sin duda, la %1.</translation>
    </message>
    <message>
        <source>I&apos;m pretty sure the answer is %1.</source>
        <translation>Estoy casi seguro de que la respuesta es la %1.</translation>
    </message>
    <message>
        <source>I think the answer is %1, but I&apos;m not sure.</source>
        <translation>Creo que la respuesta es la %1, pero no estoy seguro.</translation>
    </message>
    <message>
        <source>I&apos;m sorry. I really have no idea.</source>
        <translation>Lo siento. De verdad que no tengo ni idea.</translation>
    </message>
    <message>
        <source>I&apos;m sorry. I don&apos;t have a clue.</source>
        <translation>Lo siento. No tengo ni la menor idea.</translation>
    </message>
    <message>
        <source>I think it might be %1, but I&apos;m really not sure.</source>
        <translation>Quizá sea la %1, pero de verdad que no estoy seguro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Well done !</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Not bad at all !</source>
        <translation>¡Nada mal!</translation>
    </message>
    <message>
        <source>Better than nothing !</source>
        <translation>¡Mejor que nada!</translation>
    </message>
    <message>
        <source>Oh dear!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>You didn&apos;t win anything.</source>
        <translation>No has ganado nada.</translation>
    </message>
    <message>
        <source>You&apos;ve won %1.</source>
        <translation>Has ganado %1.</translation>
    </message>
</context>
<context>
    <name>MillionaireWindow</name>
    <message>
        <source> Do a survey </source>
        <translation> Hacer una encuesta </translation>
    </message>
    <message>
        <source> Ask the expert </source>
        <translation> Preguntar al experto </translation>
    </message>
    <message>
        <source> Cut the odds </source>
        <translation> Reducir opciones </translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation>Pregunta %1: %2</translation>
    </message>
    <message>
        <source>Reached</source>
        <translation>Alcanzada</translation>
    </message>
    <message>
        <source>You are here</source>
        <translation>Estás aquí</translation>
    </message>
    <message>
        <source>%1, used</source>
        <translation>%1, ya usado</translation>
    </message>
    <message>
        <source>Take the money</source>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>MoveQuestionBoxDialog</name>
    <message>
        <source>Move current question to</source>
        <translation>Mover la pregunta a</translation>
    </message>
    <message>
        <source>beginning of file</source>
        <translation>el principio del archivo</translation>
    </message>
    <message>
        <source>end of file</source>
        <translation>el final del archivo</translation>
    </message>
    <message>
        <source>question number</source>
        <translation>la pregunta n.º</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número de pregunta</translation>
    </message>
</context>
<context>
    <name>NewOrOldDialog</name>
    <message>
        <source>Create a new file</source>
        <translation>Crear un archivo nuevo</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir un archivo existente</translation>
    </message>
</context>
<context>
    <name>NewQuestionBoxDialog</name>
    <message>
        <source>Insert question</source>
        <translation>Insertar pregunta</translation>
    </message>
    <message>
        <source>before current question</source>
        <translation>antes de la pregunta actual</translation>
    </message>
    <message>
        <source>after current question</source>
        <translation>tras la pregunta actual</translation>
    </message>
    <message>
        <source>at end of file</source>
        <translation>al final del archivo</translation>
    </message>
</context>
<context>
    <name>NoteDialog</name>
    <message>
        <source>If the candidate is told how many answers are correct, one mark will be deducted for each answer selected in excess of that number.</source>
        <translation>Si se dice al candidato cuántas respuestas son correctas, se le quita un punto por cada respuesta marcada de más.</translation>
    </message>
    <message>
        <source>If the candidate is not told how many answers are correct, one mark will be deducted for each incorrect answer.</source>
        <translation>Si no se dice al candidato cuántas respuestas son correctas, se le quita un punto por cada respuesta incorrecta.</translation>
    </message>
    <message>
        <source>Subject to a minimum mark of 0.</source>
        <translation>La nota nunca baja de 0.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>OpenGameFile</name>
    <message>
        <source>Pondera Files (%1)</source>
        <translation>Archivos de Pondera (%1)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>PhoneFriendDialog</name>
    <message>
        <source>Ask the expert</source>
        <translation>Preguntar al experto</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
    <message>
        <source>PDF files (%1)</source>
        <translation>Archivos PDF (%1)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
</context>
<context>
    <name>QueryStopDialog</name>
    <message>
        <source>You haven&apos;t completed the test!</source>
        <translation>¡No has terminado el test!</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QuestionListing</name>
    <message>
        <source>Filename: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source>A = Easy, B = Medium, C = Difficult</source>
        <translation>A = fácil, B = medio, C = difícil</translation>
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
        <translation>Editor de Pondera</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Back to games</source>
        <translation>V&amp;olver a los juegos</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <translation>Correcta:</translation>
    </message>
    <message>
        <source>Option %1:</source>
        <translation>Opción %1:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <source>Grade:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>Easy:</source>
        <translation>Fácil:</translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation>Medio:</translation>
    </message>
    <message>
        <source>Difficult:</source>
        <translation>Difícil:</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Archivos de Pondera</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>RaceOptionsDialog</name>
    <message>
        <source>At the races Settings</source>
        <translation>Configuración de «At the races»</translation>
    </message>
</context>
<context>
    <name>Races</name>
    <message>
        <source>%1 wins.</source>
        <translation>Gana %1.</translation>
    </message>
</context>
<context>
    <name>RacesWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>A to play</source>
        <translation>Juega A</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>A question for %1.</source>
        <translation>Una pregunta para %1.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>%1 on this computer</source>
        <translation>%1 en este ordenador</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>SaveBoxDialog</name>
    <message>
        <source>Save file?</source>
        <translation>¿Guardar el archivo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Time&apos;s up !</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>OK, I give up!</source>
        <translation>¡Vale, me rindo!</translation>
    </message>
    <message>
        <source>Fantastic !</source>
        <translation>¡Fantástico!</translation>
    </message>
    <message>
        <source>Well done !</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Not bad at all !</source>
        <translation>¡Nada mal!</translation>
    </message>
    <message>
        <source>Better than nothing !</source>
        <translation>¡Mejor que nada!</translation>
    </message>
    <message>
        <source>Oh dear!</source>
        <translation>¡Vaya!</translation>
    </message>
    <message>
        <source>You didn&apos;t win anything.</source>
        <translation>No has ganado nada.</translation>
    </message>
    <message>
        <source>You&apos;ve won %1.</source>
        <translation>Has ganado %1.</translation>
    </message>
    <message>
        <source> 4 minutes</source>
        <translation> 4 minutos</translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <translation> 5 minutos</translation>
    </message>
    <message>
        <source> 6 minutes</source>
        <translation> 6 minutos</translation>
    </message>
    <message>
        <source> Unlimited</source>
        <translation> Ilimitado</translation>
    </message>
</context>
<context>
    <name>SkyOptionsDialog</name>
    <message>
        <source>Vuz Ivu&apos;v aze Zazid Options</source>
        <translation>Opciones de Vuz Ivu&apos;v aze Zazid</translation>
    </message>
    <message>
        <source>Show best score</source>
        <translation>Mostrar el récord</translation>
    </message>
    <message>
        <source>Number of Passes:</source>
        <translation>Número de pases:</translation>
    </message>
    <message>
        <source>Timer:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>SkyWindow</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>You have won</source>
        <translation>Has ganado</translation>
    </message>
</context>
<context>
    <name>SnakeOptionsDialog</name>
    <message>
        <source>Snakes and Ladders Options</source>
        <translation>Opciones de Snakes and Ladders</translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation>1 dado</translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation>2 dados</translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation>Llegada con número exacto</translation>
    </message>
</context>
<context>
    <name>Snakes</name>
    <message>
        <source>%1 wins.</source>
        <translation>Gana %1.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>Back %1</source>
        <translation>Retrocede %1</translation>
    </message>
    <message>
        <source>Forward %1</source>
        <translation>Avanza %1</translation>
    </message>
    <message>
        <source>Miss a turn</source>
        <translation>Pierdes turno</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Tira otra vez</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Meta</translation>
    </message>
</context>
<context>
    <name>SnakesWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Board: %1 on square %2, %3 on square %4</source>
        <translation>Tablero: %1 en la casilla %2, %3 en la casilla %4</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation>Tirar los dados</translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation>Turno del jugador</translation>
    </message>
    <message>
        <source>No questions (Ctrl+N)</source>
        <translation>Sin preguntas (Ctrl+N)</translation>
    </message>
    <message>
        <source>Dice: %1</source>
        <translation>Dado: %1</translation>
    </message>
    <message>
        <source>Dice rolling</source>
        <translation>Los dados ruedan</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Pondera Games</source>
        <translation>Juegos Pondera</translation>
    </message>
    <message>
        <source>Multiple-Choice Tests</source>
        <translation>Tests de opción múltiple</translation>
    </message>
</context>
<context>
    <name>TestAttempt</name>
    <message>
        <source>You may select more than one answer.</source>
        <translation>Puedes elegir más de una respuesta.</translation>
    </message>
    <message>
        <source>You are asked to answer %1 questions!</source>
        <translation>¡Tienes que elegir %1 respuestas!</translation>
    </message>
    <message>
        <source>The results could not be written to
%1

</source>
        <translation>No se pudieron escribir los resultados en
%1

</translation>
    </message>
    <message>
        <source>%1&apos;s answers are kept until the results are saved.</source>
        <translation>Las respuestas de %1 se conservan hasta que se guarden los resultados.</translation>
    </message>
    <message>
        <source>The file is in use by %1.</source>
        <translation>El archivo lo está usando %1.</translation>
    </message>
    <message>
        <source>%1&apos;s results will not be recorded anywhere, and the answers will be cleared.

Drop the results?</source>
        <translation>Los resultados de %1 no se guardarán en ningún sitio y las respuestas se borrarán.

¿Descartar los resultados?</translation>
    </message>
    <message>
        <source>%1 answers are correct.</source>
        <translation>Hay %1 respuestas correctas.</translation>
    </message>
    <message>
        <source>You have selected too many answers. You will lose marks for this.</source>
        <translation>Has elegido demasiadas respuestas. Perderás puntos por ello.</translation>
    </message>
    <message>
        <source>You have one or more questions unanswered!</source>
        <translation>¡Tienes una o más preguntas sin responder!</translation>
    </message>
    <message>
        <source>Waiting for the results file…</source>
        <translation>Esperando el archivo de resultados…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Save elsewhere…</source>
        <translation>Guardar en otro sitio…</translation>
    </message>
    <message>
        <source>Don&apos;t record</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Drop the results</source>
        <translation>Descartar los resultados</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Picture file not found</source>
        <translation>No se encuentra la imagen</translation>
    </message>
</context>
<context>
    <name>TestDocument</name>
    <message>
        <source> Question %1 of %2</source>
        <translation> Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
</context>
<context>
    <name>TestEditorWindow</name>
    <message>
        <source>Multiple-Choice Test Editor</source>
        <translation>Editor de pruebas de opción múltiple</translation>
    </message>
    <message>
        <source>&amp;Back to Tests</source>
        <translation>V&amp;olver a las pruebas</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source> Fit picture to frame</source>
        <translation> Ajustar imagen al marco</translation>
    </message>
    <message>
        <source>Paste Picture</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source> True / False</source>
        <translation> Verdadero / Falso</translation>
    </message>
    <message>
        <source> Multiple Choice</source>
        <translation> Opción múltiple</translation>
    </message>
    <message>
        <source>Number of options</source>
        <translation>Número de opciones</translation>
    </message>
    <message>
        <source>Number of correct answers:</source>
        <translation>Número de respuestas correctas:</translation>
    </message>
    <message>
        <source>Tell the candidate how   many are correct.</source>
        <translation>Decir al candidato cuántas son correctas.</translation>
    </message>
    <message>
        <source>Correct answer:</source>
        <translation>Correcta:</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>Option %1:</source>
        <translation>Opción %1:</translation>
    </message>
    <message>
        <source>Picture Files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>     Not a valid picture !       </source>
        <translation>     ¡La imagen no es válida!       </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Multi-Choice Test Files</source>
        <translation>Archivos de prueba de opción múltiple</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Pondera Files</source>
        <translation>Archivos de Pondera</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source> The picture of question %1 could not be read. Its file is kept as it is. </source>
        <translation> No se pudo leer la imagen de la pregunta %1. Su archivo se conserva tal cual. </translation>
    </message>
    <message>
        <source> The pictures of questions %1 could not be read. Their files are kept as they are. </source>
        <translation> No se pudieron leer las imágenes de las preguntas %1. Sus archivos se conservan tal cual. </translation>
    </message>
    <message>
        <source>give one mark for each correct answer.</source>
        <translation>dar un punto por respuesta correcta.</translation>
    </message>
    <message>
        <source>give one mark only if all correct answers are selected.</source>
        <translation>dar un punto solo si se eligen todas las correctas.</translation>
    </message>
</context>
<context>
    <name>TestImport</name>
    <message>
        <source>has 1 answer; a test question has 2 to 5</source>
        <translation>tiene 1 respuesta; una pregunta de prueba tiene de 2 a 5</translation>
    </message>
    <message>
        <source>has %1 answers; a test question has 2 to 5</source>
        <translation>tiene %1 respuestas; una pregunta de prueba tiene de 2 a 5</translation>
    </message>
    <message>
        <source>has no correct answer</source>
        <translation>no tiene ninguna respuesta correcta</translation>
    </message>
    <message>
        <source>the test is full: it holds %1 questions at most</source>
        <translation>la prueba está llena: admite %1 preguntas como máximo</translation>
    </message>
</context>
<context>
    <name>TestListing</name>
    <message>
        <source>(picture) </source>
        <translation>(imagen) </translation>
    </message>
    <message>
        <source> [True / False]</source>
        <translation> [Verdadero / Falso]</translation>
    </message>
    <message>
        <source>(You should choose %1 answers)</source>
        <translation>(Debes elegir %1 respuestas)</translation>
    </message>
    <message>
        <source>(You may select more than one answer)</source>
        <translation>(Puedes elegir más de una respuesta)</translation>
    </message>
    <message>
        <source>Filename: </source>
        <translation>Archivo: </translation>
    </message>
</context>
<context>
    <name>TestOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Save candidate&apos;s performance to disk</source>
        <translation>Guardar los resultados del candidato</translation>
    </message>
    <message>
        <source>Give candidate immediate feedback</source>
        <translation>Corrección inmediata al candidato</translation>
    </message>
    <message>
        <source>Where there could be more than one correct answer,</source>
        <translation>Si puede haber más de una respuesta correcta,</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>You can change these options at any time by selecting &quot;Options&quot; from the &quot;View&quot; menu.</source>
        <translation>Puedes cambiar estas opciones en cualquier momento con «Opciones» en el menú «Ver».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TipBoxDialog</name>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>To access Editor mode, press Ctrl-E on the games menu screen or on the multiple-choice test screen.</source>
        <translation>Para entrar en el modo Editor, pulsa Ctrl-E en el menú de juegos o en la pantalla de los tests de opción múltiple.</translation>
    </message>
    <message>
        <source> Don&apos;t show this again</source>
        <translation> No volver a mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TwoPlayerOptionsDialog</name>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
</context>
<context>
    <name>UndoActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
<context>
    <name>WinGame2Dialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WinGameDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
