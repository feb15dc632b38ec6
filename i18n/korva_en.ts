<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>session::TF_Erro</name>
    <message><source>Mensagem</source><translation>Message</translation></message>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>Copiar informações técnicas</source><translation>Copy technical details</translation></message>
    <message><source>Fechar</source><translation>Close</translation></message>
</context>
<context>
    <name>inventory::TF_Inventario</name>
    <message><source>Inventário</source><translation>Inventory</translation></message>
</context>
<context>
    <name>framework::TF_DetailGrid5</name>
    <message><source>Deseja excluir registro?</source><translation>Do you delete record?</translation></message>
    <message><source>Dados alterados. Deseja gravar o registro?</source><translation>Do you save record?</translation></message>
    <message><source>&amp;Novo</source><translation>&amp;New</translation></message>
    <message><source>&amp;Grava</source><translation>&amp;Save</translation></message>
    <message><source>&amp;Sair</source><translation>E&amp;xit</translation></message>
    <message><source>Fechar a janela</source><translation>Close the window</translation></message>
    <message><source>Gravar e fechar a tela</source><translation>Save and close the window</translation></message>
    <message><source>Gravar e inserir um registro</source><translation>Save and insert a record</translation></message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message><source>Listagem </source><translation>Report</translation></message>
    <message><source>&amp;Novo</source><translation>&amp;New</translation></message>
    <message><source>&amp;Altera</source><translation>&amp;Change</translation></message>
    <message><source>&amp;Exclui</source><translation>&amp;Delete</translation></message>
    <message><source>&amp;Localiza</source><translation>&amp;Locate</translation></message>
    <message><source>&amp;Filtro</source><translation>&amp;Filter</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Print</translation></message>
    <message><source>&amp;Sair</source><translation>E&amp;xit</translation></message>
</context>
<context>
    <name>framework::TF_Single_Form5</name>
    <message><source>&amp;Sair</source><translation>E&amp;xit</translation></message>
    <message><source>Fechar a tela</source><translation>Close the window</translation></message>
</context>
<context>
    <name>inventory::TF_InventarioDetalheIncluirEndereco</name>
    <message><source>Incluir Endereços no Inventário</source><translation>Add Addresses to the Inventory</translation></message>
    <message><source>&amp;Confirmar</source><translation>&amp;Confirm</translation></message>
    <message><source>Confirmar e fechar a tela</source><translation>Confirm and close the window</translation></message>
    <message><source>Câmara</source><translation>Chamber</translation></message>
    <message><source>Rua</source><translation>Street</translation></message>
    <message><source>Coluna</source><translation>Column</translation></message>
    <message><source>Nível</source><translation>Level</translation></message>
    <message><source>Apto</source><translation>Slot</translation></message>
    <message><source>Câmara inválida ou não cadastrada.</source><translation>Invalid or unregistered chamber.</translation></message>
    <message><source>Atenção! Para confirmar a operação é necessário pelo menos a Câmara ser informada!</source><translation>Attention! To confirm the operation at least the Chamber must be given!</translation></message>
</context>
</TS>
