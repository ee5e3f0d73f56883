<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</TS>
