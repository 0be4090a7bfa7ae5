<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>TApplication</name>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
    </message>
</context>
<context>
    <name>TFormPropos</name>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Version 1.0 - Avril 2005

GPL - © Les auteurs de Vexo
Téléchargement :</source>
        <translation>Version 1.0 - April 2005

GPL - © The Vexo authors
Download:</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>One die only</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Two dice together</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Two separate dice</translation>
    </message>
    <message>
        <source>Pour jouer avec un seul dé
(Mode par défaut).</source>
        <translation>To play with one die
(Default mode).</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés
en un seul lancer.</source>
        <translation>To play with 2 dice
in a single throw.</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés séparés
(un de chaque côté du Vexo).</source>
        <translation>To play with 2 separate dice
(one on each side of the Vexo).</translation>
    </message>
</context>
<context>
    <name>TRxDice</name>
    <message>
        <source>Valeur de dé impossible : %1 (un dé va de 1 à 6)</source>
        <translation>Impossible die value: %1 (a die shows 1 to 6)</translation>
    </message>
    <message>
        <source>Dé</source>
        <translation>Die</translation>
    </message>
</context>
<context>
    <name>TRxTimer</name>
    <message>
        <source>Le minuteur du système ne peut pas démarrer</source>
        <translation>The system timer cannot start</translation>
    </message>
</context>
<context>
    <name>TfmDe</name>
    <message>
        <source>Panneau de gauche</source>
        <translation>Left panel</translation>
    </message>
    <message>
        <source>Panneau de droite</source>
        <translation>Right panel</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Two separate dice</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Two dice together</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>One die only</translation>
    </message>
    <message>
        <source>Dé 1</source>
        <translation>Die 1</translation>
    </message>
    <message>
        <source>Dé du panneau de droite</source>
        <translation>Die on the right panel</translation>
    </message>
    <message>
        <source>Dé</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>Dé 2</source>
        <translation>Die 2</translation>
    </message>
    <message>
        <source>Dé du panneau de gauche</source>
        <translation>Die on the left panel</translation>
    </message>
</context>
</TS>
