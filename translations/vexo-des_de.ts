<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr">
<context>
    <name>TApplication</name>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>TFormPropos</name>
    <message>
        <source>A propos...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Version 1.0 - Avril 2005

GPL - © Les auteurs de Vexo
Téléchargement :</source>
        <translation>Version 1.0 - April 2005

GPL - © Die Vexo-Autoren
Download:</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Nur ein Würfel</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Zwei Würfel zusammen</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Zwei getrennte Würfel</translation>
    </message>
    <message>
        <source>Pour jouer avec un seul dé
(Mode par défaut).</source>
        <translation>Spielen mit einem Würfel
(Standardmodus).</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés
en un seul lancer.</source>
        <translation>Spielen mit 2 Würfeln
in einem Wurf.</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés séparés
(un de chaque côté du Vexo).</source>
        <translation>Spielen mit 2 getrennten Würfeln
(je einer pro Seite des Vexo).</translation>
    </message>
</context>
<context>
    <name>TRxDice</name>
    <message>
        <source>Valeur de dé impossible : %1 (un dé va de 1 à 6)</source>
        <translation>Unmöglicher Würfelwert: %1 (ein Würfel hat 1 bis 6 Augen)</translation>
    </message>
    <message>
        <source>Dé</source>
        <translation>Würfel</translation>
    </message>
</context>
<context>
    <name>TRxTimer</name>
    <message>
        <source>Le minuteur du système ne peut pas démarrer</source>
        <translation>Der Zeitgeber des Systems kann nicht starten</translation>
    </message>
</context>
<context>
    <name>TfmDe</name>
    <message>
        <source>Panneau de gauche</source>
        <translation>Linkes Feld</translation>
    </message>
    <message>
        <source>Panneau de droite</source>
        <translation>Rechtes Feld</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Zwei getrennte Würfel</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Zwei Würfel zusammen</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Nur ein Würfel</translation>
    </message>
    <message>
        <source>Dé 1</source>
        <translation>Würfel 1</translation>
    </message>
    <message>
        <source>Dé du panneau de droite</source>
        <translation>Würfel im rechten Feld</translation>
    </message>
    <message>
        <source>Dé</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Dé 2</source>
        <translation>Würfel 2</translation>
    </message>
    <message>
        <source>Dé du panneau de gauche</source>
        <translation>Würfel im linken Feld</translation>
    </message>
</context>
</TS>
