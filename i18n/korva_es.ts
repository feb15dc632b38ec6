<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>session::TF_Erro</name>
    <message><source>Mensagem</source><translation>Mensaje</translation></message>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>Copiar informações técnicas</source><translation>Copiar información técnica</translation></message>
    <message><source>Fechar</source><translation>Cerrar</translation></message>
</context>
<context>
    <name>inventory::TF_Inventario</name>
    <message><source>Inventário</source><translation>Inventario</translation></message>
</context>
</TS>
