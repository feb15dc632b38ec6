-- One row per Oracle sequence, run on the autonomous file. Sequences start at 0 and step by 1.
INSERT OR IGNORE INTO sequences (name, last_value, increment_by) VALUES
    ('korva_pcp.sq_inventario', 0, 1),
    ('korva_pcp.sq_inventario_produto', 0, 1),
    ('korva_pcp.sq_inventario_endereco', 0, 1),
    ('korva_pcp.sq_hist_bloqueio_lote_entrada', 0, 1),
    ('korva_pcp.sq_controle_contagem_inventari', 0, 1),
    ('korva_pcp.sq_inventario_contagem', 0, 1),
    ('korva_pcp.sq_inventario_contagem_pallet', 0, 1),
    ('korva_pcp.sq_inventario_codbar', 0, 1),
    ('korva_pcp.sq_inventario_ocorrencias', 0, 1),
    ('korva_pcp.sq_lote_entrada', 0, 1),
    ('korva_pcp.sq_movimento_estoque', 0, 1),
    ('korva_mat.sq_integracao_log', 0, 1);
