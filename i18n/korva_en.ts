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
    <message><source>Empresa</source><translation>Company</translation></message>
    <message><source>Situação</source><translation>Status</translation></message>
    <message><source>Pendente</source><translation>Pending</translation></message>
    <message><source>Iniciado</source><translation>Started</translation></message>
    <message><source>Finalizado</source><translation>Finalized</translation></message>
    <message><source>Código</source><translation>Code</translation></message>
    <message><source>Data</source><translation>Date</translation></message>
    <message><source>Almoxarifado</source><translation>Warehouse</translation></message>
    <message><source>Tipo</source><translation>Type</translation></message>
    <message><source>Operação</source><translation>Operation</translation></message>
    <message><source>Data Base</source><translation>Base Date</translation></message>
</context>
<context>
    <name>framework::DBEdit</name>
    <message><source>&quot;%1&quot; não é um valor válido.</source><translation>&quot;%1&quot; is not a valid value.</translation></message>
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
    <message><source>F_DetailGrid5</source><translation>F_DetailGrid5</translation></message>
    <message><source>&amp;Adiciona</source><translation>&amp;Add</translation></message>
    <message><source>&amp;Modifica</source><translation>&amp;Modify</translation></message>
    <message><source>&amp;Exclui</source><translation>&amp;Delete</translation></message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message><source>Listagem </source><translation>Listing </translation></message>
    <message><source>&amp;Novo</source><translation>&amp;New</translation></message>
    <message><source>&amp;Altera</source><translation>&amp;Change</translation></message>
    <message><source>&amp;Exclui</source><translation>&amp;Delete</translation></message>
    <message><source>&amp;Localiza</source><translation>&amp;Locate</translation></message>
    <message><source>&amp;Filtro</source><translation>&amp;Filter</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Print</translation></message>
    <message><source>&amp;Sair</source><translation>E&amp;xit</translation></message>
    <message><source>EntryGrid5</source><translation>EntryGrid5</translation></message>
    <message><source>Cria um novo registro</source><translation>Creates a new record</translation></message>
    <message><source>Altera o registro corrente</source><translation>Changes the current record</translation></message>
    <message><source>Exclui o registro corrente</source><translation>Deletes the current record</translation></message>
    <message><source>Localiza um registro</source><translation>Locates a record</translation></message>
    <message><source>&amp;Pesquisa</source><translation>&amp;Search</translation></message>
    <message><source>Filtra os dados</source><translation>Filters the data</translation></message>
    <message><source>Imprime relatório de conferência</source><translation>Prints the verification report</translation></message>
    <message><source>Fechar a janela</source><translation>Close the window</translation></message>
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
<context>
    <name>inventory::TF_InventarioDetalhe</name>
    <message><source>Detalhes do Inventário</source><translation>Inventory Details</translation></message>
    <message><source>&amp;Imprimir</source><translation>&amp;Print</translation></message>
    <message><source>Imprimir a Contagem</source><translation>Print the Count</translation></message>
    <message><source>O relatório da contagem não está disponível nesta versão.</source><translation>The count report is not available in this version.</translation></message>
    <message><source>Código</source><translation>Code</translation></message>
    <message><source>Almoxarifado</source><translation>Warehouse</translation></message>
    <message><source>Data</source><translation>Date</translation></message>
    <message><source>Início</source><translation>Start</translation></message>
    <message><source>Fim</source><translation>End</translation></message>
    <message><source>Data Base Estoque</source><translation>Stock Base Date</translation></message>
    <message><source>Custo Medio</source><translation>Average Cost</translation></message>
    <message><source>Operação</source><translation>Operation</translation></message>
    <message><source>Motivo</source><translation>Reason</translation></message>
    <message><source>Situação Contagem</source><translation>Count Status</translation></message>
    <message><source>Tabela Custo</source><translation>Cost Table</translation></message>
    <message><source>Custo Medio Anterior</source><translation>Previous Average Cost</translation></message>
    <message><source>Incluir Item</source><translation>Add Item</translation></message>
    <message><source>Alterar Item</source><translation>Edit Item</translation></message>
    <message><source>Excluir Item</source><translation>Delete Item</translation></message>
    <message><source>Iniciar/Desativa Contagem de Produtos do Inventário</source><translation>Start/Deactivate the Inventory Product Count</translation></message>
    <message><source>Finalizar Contagem de Produtos do Inventário</source><translation>Finalize the Inventory Product Count</translation></message>
    <message><source>Desfaz a finalização da Contagem de Produtos do Inventário.</source><translation>Undo the finalization of the Inventory Product Count.</translation></message>
    <message><source>Visualizar Fechamento</source><translation>View Closing</translation></message>
    <message><source>Incluir</source><translation>Add</translation></message>
    <message><source>Alterar</source><translation>Edit</translation></message>
    <message><source>Excluir</source><translation>Delete</translation></message>
    <message><source>Incluir Vários</source><translation>Add Multiple</translation></message>
    <message><source>Iniciar/Desativar</source><translation>Start/Deactivate</translation></message>
    <message><source>Finalizar</source><translation>Finalize</translation></message>
    <message><source>Desfazer</source><translation>Undo</translation></message>
    <message><source>Fechamento</source><translation>Closing</translation></message>
    <message><source>Incluir todos os produtos do Almoxarifado neste inventário</source><translation>Add all products of the Warehouse to this inventory</translation></message>
    <message><source>Incluir vários Endereços</source><translation>Add multiple Addresses</translation></message>
    <message><source>Almoxarifado não cadastrado ou inativo no Sistema!</source><translation>Warehouse not registered or inactive in the System!</translation></message>
    <message><source>Operação não cadastrada no Sistema!</source><translation>Operation not registered in the System!</translation></message>
    <message><source>Motivo Inventário não cadastrado no Sistema!</source><translation>Inventory Reason not registered in the System!</translation></message>
    <message><source>Não existe nenhum registro para ser excluído!</source><translation>There is no record to delete!</translation></message>
    <message><source>Não existem endereço lançados para inciar a Contagem!</source><translation>There are no addresses entered to start the Count!</translation></message>
    <message><source>Não existem produtos lançados para inciar a Contagem!</source><translation>There are no products entered to start the Count!</translation></message>
    <message><source>Cadastre os itens do inventário primeiro!</source><translation>Enter the inventory items first!</translation></message>
    <message><source>Endereços</source><translation>Addresses</translation></message>
    <message><source>Produtos</source><translation>Products</translation></message>
    <message><source>Deseja desativar a contagem de </source><translation>Do you want to deactivate the count of </translation></message>
    <message><source>Não é possível desativar inventário. Existem leituras realizadas.</source><translation>The inventory cannot be deactivated. Reads have already been taken.</translation></message>
    <message><source>Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque </source><translation>Attention! The inventory cannot be started before the Stock Base Date </translation></message>
    <message><source>Deseja iniciar a contagem de </source><translation>Do you want to start the count of </translation></message>
    <message><source>Obs: </source><translation>Note: </translation></message>
    <message><source>Não será possível incluir/alterar/excluir </source><translation>It will not be possible to add/change/delete </translation></message>
    <message><source>endereços</source><translation>addresses</translation></message>
    <message><source>produtos</source><translation>products</translation></message>
    <message><source> listados na grade após iniciar o processo</source><translation> listed in the grid after the process is started</translation></message>
    <message><source>Processo de inventário ativado!</source><translation>Inventory process activated!</translation></message>
    <message><source>Este processo poderá demorar alguns minutos ...</source><translation>This process may take a few minutes ...</translation></message>
    <message><source>Enviando o inventário ao WebHooks ...</source><translation>Sending the inventory to WebHooks ...</translation></message>
    <message><source>Erro ao comunicar com o WebHooks </source><translation>Error communicating with WebHooks </translation></message>
    <message><source>Integrando com o ERP ...</source><translation>Integrating with the ERP ...</translation></message>
    <message><source>O fechamento de inventários com leituras de código de barras não está disponível nesta versão.</source><translation>Closing inventories with barcode reads is not available in this version.</translation></message>
    <message><source>Não foi executada nenhuma leitura de etiqueta. Deseja prosseguir?</source><translation>No label has been read. Do you want to continue?</translation></message>
    <message><source>Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que </source><translation>Attention! The Inventory cannot be finalized because the Stock Base Date is later than </translation></message>
    <message><source>O fechamento da contagem por endereço, por pallet ou de um inventário finalizado não está disponível nesta versão.</source><translation>Closing a count by address, by pallet or of a finalized inventory is not available in this version.</translation></message>
    <message><source>Deseja finalizar a contagem de Produtos?</source><translation>Do you want to finalize the Product count?</translation></message>
    <message><source>O estoque será ajustado de acordo com as etiquetas lidas</source><translation>The stock will be adjusted according to the labels read</translation></message>
    <message><source>Gravando o inventário ...</source><translation>Saving the inventory ...</translation></message>
    <message><source>Ajustando o estoque ...</source><translation>Adjusting the stock ...</translation></message>
    <message><source>Finalizado com sucesso o processo de Contagem de estoque para este Inventário!</source><translation>The stock Count process for this Inventory was finalized successfully!</translation></message>
    <message><source>Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado</source><translation>The operation cannot be undone. There are later inventories in this warehouse</translation></message>
    <message><source>Deseja desfazer a finalização da contagem de Produtos?</source><translation>Do you want to undo the finalization of the Product count?</translation></message>
    <message><source>Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes</source><translation>The stock entries will be deleted and the balance will return to what it was before</translation></message>
    <message><source>Excluindo os lançamentos de estoque ...</source><translation>Deleting the stock entries ...</translation></message>
    <message><source>Bloqueando as etiquetas dos endereços ...</source><translation>Blocking the address labels ...</translation></message>
    <message><source>Desfeito com sucesso o processo de Finalização de Contagem de estoque para este Inventário!</source><translation>The stock Count Finalization process for this Inventory was undone successfully!</translation></message>
</context>
<context>
    <name>inventory::InventoryStateChanged</name>
    <message><source>Este inventário foi alterado em outra estação depois de aberto aqui. Nada foi gravado; confira a situação atual antes de repetir a operação.</source><translation>This inventory was changed at another workstation after it was opened here. Nothing was saved; check its current state before repeating the operation.</translation></message>
</context>
<context>
    <name>inventory::HeaderRules</name>
    <message><source>Não é possível incluir um novo registro. Existem inventários pendentes</source><translation>A new record cannot be added. There are pending inventories</translation></message>
    <message><source>Atenção! A Data Base do Estoque não pode ser menor que </source><translation>Attention! The Stock Base Date cannot be earlier than </translation></message>
    <message><source> ou maior que </source><translation> or later than </translation></message>
    <message><source>. Por favor, verifique.</source><translation>. Please check.</translation></message>
    <message><source>Atenção! Motivo do Inventário não cadastrado para essa Operação ou não ativo no Sistema! </source><translation>Attention! Inventory Reason not registered for this Operation or not active in the System! </translation></message>
    <message><source>Atenção! É Necessário informar a Operação para inventário! </source><translation>Attention! The Operation for the inventory must be entered! </translation></message>
    <message><source>Operação não cadastrada no Sistema!</source><translation>Operation not registered in the System!</translation></message>
    <message><source>Atenção! É necessário parametrizar o Setor e Motivo Bloqueio nesta Operação de Inventário!</source><translation>Attention! The Sector and the Block Reason must be configured in this Inventory Operation!</translation></message>
    <message><source>Atenção! É Necessário informar o motivo de inventário! </source><translation>Attention! The inventory reason must be entered! </translation></message>
    <message><source>Atenção! Somente inventários pendentes podem ser excluídos. Este inventário já foi iniciado ou finalizado.</source><translation>Attention! Only pending inventories can be deleted. This inventory has already been started or finalized.</translation></message>
</context>
<context>
    <name>inventory::ProductItems</name>
    <message><source>Código</source><translation>Code</translation></message>
    <message><source>Descrição</source><translation>Description</translation></message>
    <message><source>Informe o produto para poder gravar o item !</source><translation>Enter the product to be able to save the item !</translation></message>
    <message><source>Produto </source><translation>Product </translation></message>
    <message><source> não cadastrado no Sistema!</source><translation> not registered in the System!</translation></message>
    <message><source>O produto </source><translation>The product </translation></message>
    <message><source> já foi incluído no inventário!!!</source><translation> has already been added to the inventory!!!</translation></message>
    <message><source>Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo.</source><translation>Attention! The item cannot be deleted because it has already been counted.</translation></message>
</context>
<context>
    <name>inventory::AddressItems</name>
    <message><source>ID Endereço</source><translation>Address ID</translation></message>
    <message><source>Descrição</source><translation>Description</translation></message>
    <message><source>Câmara</source><translation>Chamber</translation></message>
    <message><source>Rua</source><translation>Street</translation></message>
    <message><source>Coluna</source><translation>Column</translation></message>
    <message><source>Nível</source><translation>Level</translation></message>
    <message><source>Apto</source><translation>Slot</translation></message>
    <message><source>Endereço inválido ou não cadastrado.</source><translation>Invalid or unregistered address.</translation></message>
    <message><source>Informe o código do endereço para poder gravar !</source><translation>Enter the address code to be able to save !</translation></message>
    <message><source>O Endereço </source><translation>The Address </translation></message>
    <message><source> já foi incluído no inventário!!!</source><translation> has already been added to the inventory!!!</translation></message>
    <message><source>Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo.</source><translation>Attention! The item cannot be deleted because it has already been counted.</translation></message>
</context>
<context>
    <name>framework::TF_Global_Form5</name>
    <message><source>&lt;Inserir um Título&gt;</source><translation>&lt;Insert a Title&gt;</translation></message>
</context>
<context>
    <name>framework::TF_Consult_Form5</name>
    <message><source>Fechar a janela</source><translation>Close the window</translation></message>
    <message><source>&amp;Localizar</source><translation>&amp;Locate</translation></message>
    <message><source>Localiza um registro</source><translation>Locates a record</translation></message>
    <message><source>&amp;Detalhes</source><translation>&amp;Details</translation></message>
    <message><source>Exibir detalhes do item selecionado</source><translation>Show the details of the selected item</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Print</translation></message>
    <message><source>Imprimir os dados da consulta</source><translation>Print the inquiry data</translation></message>
    <message><source>&amp;Gráfico</source><translation>&amp;Chart</translation></message>
    <message><source>Exibir o gráfico da consulta</source><translation>Show the inquiry chart</translation></message>
</context>
<context>
    <name>accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message><source>Inconsistências Contábeis</source><translation>Accounting Inconsistencies</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Print</translation></message>
    <message><source>Imprimir o relatório</source><translation>Print the report</translation></message>
    <message><source>Empresa</source><translation>Company</translation></message>
    <message><source>Data</source><translation>Date</translation></message>
    <message><source>Chave</source><translation>Key</translation></message>
    <message><source>Espécie</source><translation>Type</translation></message>
    <message><source>Documento</source><translation>Document</translation></message>
    <message><source>Descrição</source><translation>Description</translation></message>
    <message><source>Total:</source><translation>Total:</translation></message>
    <message><source>Relação Inconsistências Contabilização</source><translation>List of Accounting Posting Inconsistencies</translation></message>
    <message><source>Empresa:</source><translation>Company:</translation></message>
    <message><source>Período:</source><translation>Period:</translation></message>
    <message><source>Emissão:</source><translation>Issued:</translation></message>
</context>
<context>
    <name>framework::SearchDialog</name>
    <message><source>Pesquisa </source><translation>Search </translation></message>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>&amp;Cancela</source><translation>&amp;Cancel</translation></message>
    <message><source>&amp;Tabela</source><translation>&amp;Table</translation></message>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>Cancela</source><translation>Cancel</translation></message>
</context>
<context>
    <name>framework::ComparisonSearchDialog</name>
    <message><source>&amp;Localizar</source><translation>&amp;Locate</translation></message>
    <message><source>&amp;Pesquisar</source><translation>&amp;Search</translation></message>
    <message><source>Localizar</source><translation>Locate</translation></message>
    <message><source>&amp;Maiúsculas</source><translation>&amp;Uppercase</translation></message>
    <message><source>Mi&amp;núsculas</source><translation>Lo&amp;wercase</translation></message>
    <message><source>&amp;Idêntico</source><translation>&amp;Identical</translation></message>
    <message><source>Localiza um registro</source><translation>Locates a record</translation></message>
</context>
<context>
    <name>framework::TF_PesquisaGlobal</name>
    <message><source>&amp;Pesquisar</source><translation>&amp;Search</translation></message>
    <message><source>&amp;Localizar</source><translation>&amp;Locate</translation></message>
    <message><source>Modo de Pesquisa:</source><translation>Search Mode:</translation></message>
    <message><source>Conteúdo</source><translation>Contains</translation></message>
    <message><source>Considera o conteúdo do campo para executar a pesquisa</source><translation>Searches the whole content of the field</translation></message>
    <message><source>Iniciado por</source><translation>Starts with</translation></message>
    <message><source>Considera o início do campo para executar a pesquisa</source><translation>Searches the beginning of the field</translation></message>
    <message><source>Finalizado por</source><translation>Ends with</translation></message>
    <message><source>Considera o final do campo para executar a pesquisa</source><translation>Searches the end of the field</translation></message>
    <message><source>Erro no filtro!</source><translation>Filter error!</translation></message>
</context>
<context>
    <name>framework::TF_PesquisaGlobal5Report</name>
    <message><source>Ativos</source><translation>Active</translation></message>
    <message><source>Inativos</source><translation>Inactive</translation></message>
    <message><source>Selecionar Todos</source><translation>Select All</translation></message>
    <message><source>Desmarcar Todos</source><translation>Deselect All</translation></message>
    <message><source>Inverter Seleção</source><translation>Invert Selection</translation></message>
    <message><source>Informe uma das situações, "Ativo" ou "Inativo" !</source><translation>Select one of the statuses, "Active" or "Inactive"!</translation></message>
</context>
<context>
    <name>framework::TF_FiltroGlobal2</name>
    <message><source>Filtro</source><translation>Filter</translation></message>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>&amp;Cancela</source><translation>&amp;Cancel</translation></message>
    <message><source>Critério de Seleção</source><translation>Selection Criteria</translation></message>
    <message><source>Campo</source><translation>Field</translation></message>
    <message><source>Operador</source><translation>Operator</translation></message>
    <message><source>Valor</source><translation>Value</translation></message>
    <message><source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source><translation>Invalid Date!
<byte value="xd"/>Valid format: DD/MM/YYYY</translation></message>
    <message><source>Erro no Critério de Seleção!</source><translation>Error in the Selection Criteria!</translation></message>
</context>
<context>
    <name>inventory::Captions</name>
    <message><source>.:: Informação ::.</source><translation>.:: Information ::.</translation></message>
    <message><source>.:: Advertência ::.</source><translation>.:: Warning ::.</translation></message>
    <message><source>.:: Confirmação ::.</source><translation>.:: Confirmation ::.</translation></message>
    <message><source>.:: Erro ::.</source><translation>.:: Error ::.</translation></message>
</context>
<context>
    <name>inventory::TF_FechamentoContagemInventario</name>
    <message><source>Fechamento Contagem Inventário</source><translation>Inventory Count Closing</translation></message>
    <message><source>&amp;Liberar Próxima Contagem</source><translation>&amp;Release Next Count</translation></message>
    <message><source>Liberação para a Próxima Contagem</source><translation>Release for the Next Count</translation></message>
    <message><source>Finalizar</source><translation>Close</translation></message>
    <message><source>Finalizar o Inventário</source><translation>Close the Inventory</translation></message>
    <message><source>&amp;Reabrir</source><translation>&amp;Reopen</translation></message>
    <message><source>Reabrir o Inventário</source><translation>Reopen the Inventory</translation></message>
    <message><source>Inventário</source><translation>Inventory</translation></message>
    <message><source>Almoxarifado</source><translation>Warehouse</translation></message>
    <message><source>Contagem</source><translation>Count</translation></message>
    <message><source>Marcar todas</source><translation>Mark all</translation></message>
    <message><source>Desmarcar todas</source><translation>Unmark all</translation></message>
    <message><source>Inverter</source><translation>Invert</translation></message>
    <message><source>Produtos</source><translation>Products</translation></message>
    <message><source>Saldo</source><translation>Balance</translation></message>
    <message><source>Diferença</source><translation>Difference</translation></message>
    <message><source>Atualizar</source><translation>Update</translation></message>
    <message><source>Produto</source><translation>Product</translation></message>
    <message><source>Descrição</source><translation>Description</translation></message>
    <message><source>Und.</source><translation>Unit</translation></message>
    <message><source>Qtde.</source><translation>Qty.</translation></message>
    <message><source>Peso</source><translation>Weight</translation></message>
    <message><source>Crítica</source><translation>Issue</translation></message>
    <message><source>CodBar</source><translation>Barcode</translation></message>
    <message><source>Data Leitura</source><translation>Read At</translation></message>
    <message><source>Usuário</source><translation>User</translation></message>
    <message><source>Estação Trabalho</source><translation>Workstation</translation></message>
    <message><source>Deseja realizar a liberação para a próxima contagem  ?</source><translation>Do you want to release the next count  ?</translation></message>
    <message><source>ATENÇÃO! Existem produtos que não foi realizado a %1ª contagem!. Por favor verifique!</source><translation>ATTENTION! Some products were not counted in count %1!. Please check!</translation></message>
    <message><source>Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que </source><translation>Attention! The inventory cannot be closed because the stock base date is later than </translation></message>
    <message><source>O saldo de estoque dos produtos selecionados serão atualizados conforme a contagem realizada.</source><translation>The stock balance of the selected products will be updated to the count.</translation></message>
    <message><source>Confirma?</source><translation>Confirm?</translation></message>
    <message><source>Finalizado com sucesso o processo de Contagem do Inventário!</source><translation>The inventory count was closed successfully!</translation></message>
    <message><source>Deseja desfazer a finalização da contagem de Produtos?</source><translation>Do you want to undo the closing of the product count?</translation></message>
    <message><source>Obs: </source><translation>Note: </translation></message>
    <message><source>Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes</source><translation>The stock postings will be deleted and the balance will return to what it was</translation></message>
    <message><source>Este processo poderá demorar alguns minutos ...</source><translation>This may take a few minutes ...</translation></message>
    <message><source>Reaberto com sucesso o processo de Contagem dos Produtos!</source><translation>The product count was reopened successfully!</translation></message>
</context>
<context>
    <name>framework::TF_Print_Form5</name>
    <message><source>Relatorio</source><translation>Report</translation></message>
    <message><source>&amp;Visualiza</source><translation>&amp;Preview</translation></message>
    <message><source>Exibir o relatório em vídeo</source><translation>Show the report on screen</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Print</translation></message>
    <message><source>Imprimir o relatório</source><translation>Print the report</translation></message>
    <message><source>E&amp;xportar</source><translation>E&amp;xport</translation></message>
    <message><source>Exportar</source><translation>Export</translation></message>
    <message><source>&amp;Envia</source><translation>&amp;Send</translation></message>
    <message><source>Enviar E-mail</source><translation>Send e-mail</translation></message>
    <message><source>Fechar a janela</source><translation>Close the window</translation></message>
    <message><source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source><translation>The file already exists. <byte value="xd"/>
Do you want to overwrite it?</translation></message>
    <message><source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source><translation>Error creating the file! Please check that Office or OpenOffice is installed.</translation></message>
    <message><source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source><translation>Export finished! <byte value="xd"/>
Do you want to see the spreadsheet?</translation></message>
    <message><source>.:: Processo Concluído ::.</source><translation>.:: Process Finished ::.</translation></message>
    <message><source>Relatório exportado com sucesso</source><translation>Report exported successfully</translation></message>
    <message><source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source><translation>Microsoft Excel or OpenOffice could not be started.<byte value="xd"/>
Check that one of them is installed!</translation></message>
    <message><source>.:: Advertência ::.</source><translation>.:: Warning ::.</translation></message>
</context>
<context>
    <name>framework::TF_RelatorioExportar</name>
    <message><source>Exportar</source><translation>Export</translation></message>
    <message><source>Caminho</source><translation>Path</translation></message>
    <message><source>Formato</source><translation>Format</translation></message>
    <message><source>&amp;Salvar</source><translation>&amp;Save</translation></message>
    <message><source>Salvar</source><translation>Save</translation></message>
    <message><source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source><translation>No path was given to save the file. Please check!</translation></message>
    <message><source>Planilha (*.xlsx);;Todos (*)</source><translation>Spreadsheet (*.xlsx);;All (*)</translation></message>
</context>
<context>
    <name>framework::TF_Preview</name>
    <message><source>Visualização</source><translation>Preview</translation></message>
    <message><source>&amp;Sair</source><translation>E&amp;xit</translation></message>
    <message><source>Fechar a janela</source><translation>Close the window</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Print</translation></message>
    <message><source>Imprimir o relatório</source><translation>Print the report</translation></message>
    <message><source>E&amp;xportar</source><translation>E&amp;xport</translation></message>
    <message><source>Exportar</source><translation>Export</translation></message>
    <message><source>Primeira página</source><translation>First page</translation></message>
    <message><source>Página anterior</source><translation>Previous page</translation></message>
    <message><source>Próxima página</source><translation>Next page</translation></message>
    <message><source>Última página</source><translation>Last page</translation></message>
    <message><source>Paginação</source><translation>Pages</translation></message>
    <message><source>Ir para a página ...</source><translation>Go to page ...</translation></message>
    <message><source>Zoom</source><translation>Zoom</translation></message>
    <message><source>Largura da Página</source><translation>Page Width</translation></message>
    <message><source>Página Inteira</source><translation>Whole Page</translation></message>
    <message><source>Tamanho Normal</source><translation>Normal Size</translation></message>
    <message><source>Imprime</source><translation>Print</translation></message>
    <message><source>Ir para página ...</source><translation>Go to page ...</translation></message>
    <message><source>Sair</source><translation>Exit</translation></message>
</context>
<context>
    <name>framework::ReportViewer</name>
    <message><source>Página %1 de %2</source><translation>Page %1 of %2</translation></message>
</context>
<context>
    <name>framework::TF_Relatorio_Default5</name>
    <message><source>Visualização</source><translation>Preview</translation></message>
    <message><source>Título do Relatório</source><translation>Report Title</translation></message>
    <message><source>Emissão:</source><translation>Printed:</translation></message>
    <message><source>Página:</source><translation>Page:</translation></message>
    <message><source>Korva ERP - Inventário Físico</source><translation>Korva ERP - Physical Inventory</translation></message>
</context>
<context>
    <name>inventory::TF_RelFechamentoContagemInventario</name>
    <message><source>Fechamento Inventário</source><translation>Inventory Closing</translation></message>
    <message><source>Tipo</source><translation>Type</translation></message>
    <message><source>Sintético</source><translation>Summary</translation></message>
    <message><source>Analítico</source><translation>Detailed</translation></message>
</context>
<context>
    <name>inventory::RelFechamentoLayouts</name>
    <message><source>Fechamento do Inventário (Sintético)</source><translation>Inventory Closing (Summary)</translation></message>
    <message><source>Fechamento do Inventário (Analítico)</source><translation>Inventory Closing (Detailed)</translation></message>
    <message><source>Almoxarifado:</source><translation>Warehouse:</translation></message>
    <message><source>Inventário:</source><translation>Inventory:</translation></message>
    <message><source>Data Inventário:</source><translation>Inventory Date:</translation></message>
    <message><source>Usuário:</source><translation>User:</translation></message>
    <message><source>Emissão:</source><translation>Printed:</translation></message>
    <message><source>Página:</source><translation>Page:</translation></message>
    <message><source>Produto</source><translation>Product</translation></message>
    <message><source>Descrição</source><translation>Description</translation></message>
    <message><source>Und</source><translation>Unit</translation></message>
    <message><source>Qtde</source><translation>Qty</translation></message>
    <message><source>Peso</source><translation>Weight</translation></message>
    <message><source>CodBar</source><translation>Barcode</translation></message>
    <message><source>Usuário Leitura</source><translation>Read By</translation></message>
    <message><source>Data Leitura</source><translation>Read At</translation></message>
    <message><source>Crítica</source><translation>Issue</translation></message>
    <message><source>Saldo</source><translation>Balance</translation></message>
    <message><source>Contagem</source><translation>Count</translation></message>
    <message><source>Diferença</source><translation>Difference</translation></message>
</context>
<context>
    <name>accounting::InconsistencyReport</name>
    <message><source>Relação Inconsistências Contabilização</source><translation>Accounting Inconsistencies</translation></message>
    <message><source>Empresa:</source><translation>Company:</translation></message>
    <message><source>Período:</source><translation>Period:</translation></message>
    <message><source>Empresa</source><translation>Company</translation></message>
    <message><source>Data</source><translation>Date</translation></message>
    <message><source>Chave</source><translation>Key</translation></message>
    <message><source>Espécie</source><translation>Kind</translation></message>
    <message><source>Documento</source><translation>Document</translation></message>
    <message><source>Descrição</source><translation>Description</translation></message>
    <message><source>Emissão:</source><translation>Printed:</translation></message>
    <message><source>Pag.:</source><translation>Page:</translation></message>
</context>
<context>
    <name>inventory::TF_FechamentoInventarioProduto</name>
    <message><source>Fechamento Contagem por Produto e Almoxarifado</source><translation>Count Closing by Product and Warehouse</translation></message>
    <message><source>Fechamento Contagem por Endereço Almoxarifado</source><translation>Count Closing by Warehouse Address</translation></message>
    <message><source>&amp;Liberar Próxima Contagem</source><translation>&amp;Release Next Count</translation></message>
    <message><source>Liberação para a Próxima Contagem</source><translation>Release for the Next Count</translation></message>
    <message><source>&amp;Finalizar</source><translation>&amp;Finalize</translation></message>
    <message><source>Finalizar Contagem</source><translation>Finalize Count</translation></message>
    <message><source>Inventário</source><translation>Inventory</translation></message>
    <message><source>Almoxarifado</source><translation>Warehouse</translation></message>
    <message><source>Contagem</source><translation>Count</translation></message>
    <message><source>Contagem Divergente</source><translation>Divergent Count</translation></message>
    <message><source>Contagem Idêntica</source><translation>Identical Count</translation></message>
    <message><source>Selecionar Todos</source><translation>Select All</translation></message>
    <message><source>Desmarcar Todos</source><translation>Clear All</translation></message>
    <message><source>Inverter Seleção</source><translation>Invert Selection</translation></message>
    <message><source>Estoque</source><translation>Stock</translation></message>
    <message><source>Atualizar Conforme</source><translation>Update According To</translation></message>
    <message><source>Pallet</source><translation>Pallet</translation></message>
    <message><source>Código</source><translation>Code</translation></message>
    <message><source>Produto</source><translation>Product</translation></message>
    <message><source>Volumes</source><translation>Volumes</translation></message>
    <message><source>Peso</source><translation>Weight</translation></message>
    <message><source>Data Produção</source><translation>Production Date</translation></message>
    <message><source>Data Validade</source><translation>Expiry Date</translation></message>
    <message><source>Data Contagem</source><translation>Count Date</translation></message>
    <message><source>Operador</source><translation>Operator</translation></message>
    <message><source>Câmara</source><translation>Chamber</translation></message>
    <message><source>Endereço</source><translation>Address</translation></message>
    <message><source>Divergente</source><translation>Divergent</translation></message>
    <message><source>Atualizar Conforme Contagem</source><translation>Update According to Count</translation></message>
    <message><source>Etiqueta</source><translation>Label</translation></message>
    <message><source>Deseja realizar a liberação para a próxima contagem  ?</source><translation>Do you want to release the next count  ?</translation></message>
    <message><source>Os Pallets selecionados serão reendereçados. Confirma?</source><translation>The selected pallets will be re-addressed. Confirm?</translation></message>
    <message><source>Atenção! Não é possível Liberar Próxima Contagem para esse Inventário pois não foi realizado nenhuma contagem ainda. Por favor verifique!</source><translation>Attention! The next count of this inventory cannot be released because no count has been made yet. Please check!</translation></message>
    <message><source>Atenção! Não é permitido finalizar o Inventário com Contagens Divergentes! Realize a liberação da Próxima Contagem!</source><translation>Attention! An inventory with divergent counts cannot be finalized! Release the next count!</translation></message>
    <message><source>Deseja finalizar a contagem de Produtos?</source><translation>Do you want to finalize the product count?</translation></message>
    <message><source>Obs: </source><translation>Note: </translation></message>
    <message><source>O estoque será ajustado de acordo com as etiquetas lidas</source><translation>The stock will be adjusted according to the labels read</translation></message>
    <message><source>Este processo poderá demorar alguns minutos ...</source><translation>This process may take a few minutes ...</translation></message>
    <message><source>Finalizado com sucesso o processo de Contagem de estoque para este Inventário!</source><translation>The stock count of this inventory was finalized successfully!</translation></message>
</context>
</TS>
