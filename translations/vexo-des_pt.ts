<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="fr">
<context>
    <name>TApplication</name>
    <message>
        <source>Erreur inattendue</source>
        <translation>Erro inesperado</translation>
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
        <translation>Versão 1.0 - abril de 2005

GPL - © Os autores do Vexo
Transferir:</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Só um dado</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Dois dados juntos</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Dois dados separados</translation>
    </message>
    <message>
        <source>Pour jouer avec un seul dé
(Mode par défaut).</source>
        <translation>Para jogar com um só dado
(Modo predefinido).</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés
en un seul lancer.</source>
        <translation>Para jogar com 2 dados
num só lançamento.</translation>
    </message>
    <message>
        <source>Pour jouer avec 2 dés séparés
(un de chaque côté du Vexo).</source>
        <translation>Para jogar com 2 dados separados
(um de cada lado do Vexo).</translation>
    </message>
</context>
<context>
    <name>TRxDice</name>
    <message>
        <source>Valeur de dé impossible : %1 (un dé va de 1 à 6)</source>
        <translation>Valor de dado impossível: %1 (um dado vai de 1 a 6)</translation>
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
        <translation>O temporizador do sistema não consegue arrancar</translation>
    </message>
</context>
<context>
    <name>TfmDe</name>
    <message>
        <source>Panneau de gauche</source>
        <translation>Painel esquerdo</translation>
    </message>
    <message>
        <source>Panneau de droite</source>
        <translation>Painel direito</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Deux dés séparés</source>
        <translation>Dois dados separados</translation>
    </message>
    <message>
        <source>Deux dés ensemble</source>
        <translation>Dois dados juntos</translation>
    </message>
    <message>
        <source>1 dé seulement</source>
        <translation>Só um dado</translation>
    </message>
    <message>
        <source>Dé 1</source>
        <translation>Dado 1</translation>
    </message>
    <message>
        <source>Dé du panneau de droite</source>
        <translation>Dado do painel direito</translation>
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
        <translation>Dado do painel esquerdo</translation>
    </message>
</context>
</TS>
