<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="fr">
<context>
    <name>TApplication</name>
    <message>
        <source>Erreur inattendue</source>
        <translation>Onverwachte fout</translation>
    </message>
</context>
<context>
    <name>TFormPropos</name>
    <message>
        <source>A propos...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Version 1.0 - Avril 2005

GPL - © Les auteurs de Vexo
Téléchargement :</source>
        <translation>Versie 1.0 - april 2005

GPL - © De auteurs van Vexo
Downloaden:</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Eén dobbelsteen</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Twee dobbelstenen samen</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Twee losse dobbelstenen</translation>
    </message>
    <message>
        <source>Pour jouer avec un seul dé
(Mode par défaut).</source>
        <translation>Spelen met één dobbelsteen
(Standaardmodus).</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés
en un seul lancer.</source>
        <translation>Spelen met 2 dobbelstenen
in één worp.</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés séparés
(un de chaque côté du Vexo).</source>
        <translation>Spelen met 2 losse dobbelstenen
(één aan elke kant van de Vexo).</translation>
    </message>
</context>
<context>
    <name>TRxDice</name>
    <message>
        <source>Valeur de dé impossible : %1 (un dé va de 1 à 6)</source>
        <translation>Onmogelijke dobbelsteenwaarde: %1 (een dobbelsteen heeft 1 tot 6 ogen)</translation>
    </message>
    <message>
        <source>Dé</source>
        <translation>Dobbelsteen</translation>
    </message>
</context>
<context>
    <name>TRxTimer</name>
    <message>
        <source>Le minuteur du système ne peut pas démarrer</source>
        <translation>De timer van het systeem kan niet starten</translation>
    </message>
</context>
<context>
    <name>TfmDe</name>
    <message>
        <source>Panneau de gauche</source>
        <translation>Linkerpaneel</translation>
    </message>
    <message>
        <source>Panneau de droite</source>
        <translation>Rechterpaneel</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Twee losse dobbelstenen</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Twee dobbelstenen samen</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Eén dobbelsteen</translation>
    </message>
    <message>
        <source>Dé 1</source>
        <translation>Dobbelsteen 1</translation>
    </message>
    <message>
        <source>Dé du panneau de droite</source>
        <translation>Dobbelsteen op het rechterpaneel</translation>
    </message>
    <message>
        <source>Dé</source>
        <translation>Dobbelsteen</translation>
    </message>
    <message>
        <source>Dé 2</source>
        <translation>Dobbelsteen 2</translation>
    </message>
    <message>
        <source>Dé du panneau de gauche</source>
        <translation>Dobbelsteen op het linkerpaneel</translation>
    </message>
</context>
</TS>
