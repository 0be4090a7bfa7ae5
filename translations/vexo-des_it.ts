<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr">
<context>
    <name>TApplication</name>
    <message>
        <source>Erreur inattendue</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>TFormPropos</name>
    <message>
        <source>A propos...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Version 1.0 - Avril 2005

GPL - © Les auteurs de Vexo
Téléchargement :</source>
        <translation>Versione 1.0 - aprile 2005

GPL - © Gli autori di Vexo
Scarica:</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Un solo dado</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Due dadi insieme</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Due dadi separati</translation>
    </message>
    <message>
        <source>Pour jouer avec un seul dé
(Mode par défaut).</source>
        <translation>Per giocare con un solo dado
(Modalità predefinita).</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés
en un seul lancer.</source>
        <translation>Per giocare con 2 dadi
in un solo lancio.</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés séparés
(un de chaque côté du Vexo).</source>
        <translation>Per giocare con 2 dadi separati
(uno per lato del Vexo).</translation>
    </message>
</context>
<context>
    <name>TRxDice</name>
    <message>
        <source>Valeur de dé impossible : %1 (un dé va de 1 à 6)</source>
        <translation>Valore del dado impossibile: %1 (un dado va da 1 a 6)</translation>
    </message>
    <message>
        <source>Dé</source>
        <translation>Dado</translation>
    </message>
</context>
<context>
    <name>TRxTimer</name>
    <message>
        <source>Le minuteur du système ne peut pas démarrer</source>
        <translation>Il timer di sistema non può avviarsi</translation>
    </message>
</context>
<context>
    <name>TfmDe</name>
    <message>
        <source>Panneau de gauche</source>
        <translation>Pannello sinistro</translation>
    </message>
    <message>
        <source>Panneau de droite</source>
        <translation>Pannello destro</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Due dadi separati</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Due dadi insieme</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Un solo dado</translation>
    </message>
    <message>
        <source>Dé 1</source>
        <translation>Dado 1</translation>
    </message>
    <message>
        <source>Dé du panneau de droite</source>
        <translation>Dado del pannello destro</translation>
    </message>
    <message>
        <source>Dé</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Dé 2</source>
        <translation>Dado 2</translation>
    </message>
    <message>
        <source>Dé du panneau de gauche</source>
        <translation>Dado del pannello sinistro</translation>
    </message>
</context>
</TS>
