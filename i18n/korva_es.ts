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
<context>
    <name>framework::TF_DetailGrid5</name>
    <message><source>Deseja excluir registro?</source><translation>Desea borrar el registro?</translation></message>
    <message><source>Dados alterados. Deseja gravar o registro?</source><translation>Desea gravar el registro?</translation></message>
    <message><source>&amp;Novo</source><translation>&amp;Nuevo</translation></message>
    <message><source>&amp;Grava</source><translation>&amp;Graba</translation></message>
    <message><source>&amp;Sair</source><translation>&amp;Salir</translation></message>
    <message><source>Fechar a janela</source><translation>Cerrar la ventana</translation></message>
    <message><source>Gravar e fechar a tela</source><translation>Grabar y cerrar la pantalla</translation></message>
    <message><source>Gravar e inserir um registro</source><translation>Grabar e insertar un registro</translation></message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message><source>Listagem </source><translation>Listado</translation></message>
    <message><source>&amp;Novo</source><translation>&amp;Nuevo</translation></message>
    <message><source>&amp;Altera</source><translation>&amp;Modifica</translation></message>
    <message><source>&amp;Exclui</source><translation>&amp;Borra</translation></message>
    <message><source>&amp;Localiza</source><translation>&amp;Localiza</translation></message>
    <message><source>&amp;Filtro</source><translation>&amp;Filtro</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Imprime</translation></message>
    <message><source>&amp;Sair</source><translation>&amp;Salir</translation></message>
</context>
<context>
    <name>framework::TF_Single_Form5</name>
    <message><source>&amp;Sair</source><translation>&amp;Salir</translation></message>
    <message><source>Fechar a tela</source><translation>Cerrar la pantalla</translation></message>
</context>
<context>
    <name>inventory::TF_InventarioDetalheIncluirEndereco</name>
    <message><source>Incluir Endereços no Inventário</source><translation>Incluir Direcciones en el Inventario</translation></message>
    <message><source>&amp;Confirmar</source><translation>&amp;Confirmar</translation></message>
    <message><source>Confirmar e fechar a tela</source><translation>Confirmar y cerrar la pantalla</translation></message>
    <message><source>Câmara</source><translation>Cámara</translation></message>
    <message><source>Rua</source><translation>Calle</translation></message>
    <message><source>Coluna</source><translation>Columna</translation></message>
    <message><source>Nível</source><translation>Nivel</translation></message>
    <message><source>Apto</source><translation>Apto</translation></message>
    <message><source>Câmara inválida ou não cadastrada.</source><translation>Cámara inválida o no registrada.</translation></message>
    <message><source>Atenção! Para confirmar a operação é necessário pelo menos a Câmara ser informada!</source><translation>¡Atención! ¡Para confirmar la operación es necesario informar por lo menos la Cámara!</translation></message>
</context>
</TS>
