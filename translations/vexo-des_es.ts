<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr">
<context>
    <name>TApplication</name>
    <message>
        <source>Erreur inattendue</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>TFormPropos</name>
    <message>
        <source>A propos...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Version 1.0 - Avril 2005

GPL - © Les auteurs de Vexo
Téléchargement :</source>
        <translation>Versión 1.0 - abril de 2005

GPL - © Los autores de Vexo
Descarga:</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Un solo dado</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Dos dados juntos</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Dos dados separados</translation>
    </message>
    <message>
        <source>Pour jouer avec un seul dé
(Mode par défaut).</source>
        <translation>Para jugar con un solo dado
(Modo predeterminado).</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés
en un seul lancer.</source>
        <translation>Para jugar con 2 dados
en una sola tirada.</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés séparés
(un de chaque côté du Vexo).</source>
        <translation>Para jugar con 2 dados separados
(uno a cada lado del Vexo).</translation>
    </message>
</context>
<context>
    <name>TRxDice</name>
    <message>
        <source>Valeur de dé impossible : %1 (un dé va de 1 à 6)</source>
        <translation>Valor de dado imposible: %1 (un dado va de 1 a 6)</translation>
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
        <translation>El temporizador del sistema no puede iniciarse</translation>
    </message>
</context>
<context>
    <name>TfmDe</name>
    <message>
        <source>Panneau de gauche</source>
        <translation>Panel izquierdo</translation>
    </message>
    <message>
        <source>Panneau de droite</source>
        <translation>Panel derecho</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Dos dados separados</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Dos dados juntos</translation>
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
        <translation>Dado del panel derecho</translation>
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
        <translation>Dado del panel izquierdo</translation>
    </message>
</context>
</TS>
