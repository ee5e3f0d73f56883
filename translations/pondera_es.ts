<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswerArea</name>
    <message>
        <source>Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AskTheAudDialog</name>
    <message>
        <source>Do a survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Survey now being done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do your survey now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockOptionsDialog</name>
    <message>
        <source>Connections Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Connections</name>
    <message>
        <source>%1&apos;s turn. Choose a number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionsWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>Sound on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameWindowFrame</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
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
    <name>MenuWindow</name>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiple-Choice Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MillOptionsDialog</name>
    <message>
        <source>Millionaire Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lifelines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do a survey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cut the odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who will do the survey?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ourselves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who is the expert?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show best score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Millionaire</name>
    <message>
        <source>Phone your friend now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct answer is definitely %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m pretty sure the answer is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I think the answer is %1, but I&apos;m not sure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m sorry. I really have no idea.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m sorry. I don&apos;t have a clue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I think it might be %1, but I&apos;m really not sure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not bad at all !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better than nothing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh dear!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t win anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve won %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MillionaireWindow</name>
    <message>
        <source> Do a survey </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ask the expert </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cut the odds </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhoneFriendDialog</name>
    <message>
        <source>Ask the expert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuestionsWindow</name>
    <message>
        <source>Snakes and Ladders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RaceOptionsDialog</name>
    <message>
        <source>At the races Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Races</name>
    <message>
        <source>%1 wins.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RacesWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A question for %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sky</name>
    <message>
        <source>Time&apos;s up !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK, I give up!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fantastic !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well done !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not bad at all !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Better than nothing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh dear!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t win anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve won %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 6 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyOptionsDialog</name>
    <message>
        <source>Vuz Ivu&apos;v aze Zazid Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show best score</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyWindow</name>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnakeOptionsDialog</name>
    <message>
        <source>Snakes and Ladders Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish on exact number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Snakes</name>
    <message>
        <source>%1 wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SnakesWindow</name>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board: %1 on square %2, %3 on square %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw the dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player&apos;s turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No questions (Ctrl+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice rolling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Pondera Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple-Choice Tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TwoPlayerOptionsDialog</name>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
