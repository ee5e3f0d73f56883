<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <name>TestAttempt</name>
    <message>
        <source>%1 answers are correct.</source>
        <translation>Hay %1 respuestas correctas.</translation>
    </message>
    <message>
        <source>You have one or more questions unanswered!</source>
        <translation>¡Tienes una o más preguntas sin responder!</translation>
    </message>
</context>
</TS>
